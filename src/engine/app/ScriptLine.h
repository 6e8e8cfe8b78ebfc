#pragma once
// Splits one automation-script line into words: blanks separate words, a word that starts with "#"
// starts a comment, "(x, y, z)" is one word, and a
// double-quoted word may hold blanks and the escapes \n, \" and \\.
#include <string>
#include <vector>

namespace eng {

struct ScriptWord {
    std::string text;
    bool quoted = false;
};

/// False with `error` set when a quote is not closed or an escape is unknown.
bool splitScriptLine(const std::string& line, std::vector<ScriptWord>& words, std::string& error);

}  // namespace eng
