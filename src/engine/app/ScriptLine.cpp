/*
 * Walks the line once from left to right, with i on the next unread character; the first character
 * of a word picks how the rest is read: quoted, in parentheses, or up to the next blank. On
 * failure words still holds what was read before the error.
 */
#include "engine/app/ScriptLine.h"

namespace eng {

bool splitScriptLine(const std::string& line, std::vector<ScriptWord>& words, std::string& error) {
    words.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word would start, so a#b is one plain word.
        if (c == '#') break;
        ScriptWord w;
        if (c == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash that ends the line leaves closed false, so it is reported as an
                    // unclosed quote.
                    if (i >= n) break;
                    char e = line[i++];
                    if (e == 'n')
                        w.text += '\n';
                    else if (e == '"')
                        w.text += '"';
                    else if (e == '\\')
                        w.text += '\\';
                    else {
                        error = std::string("unknown escape \\") + e;
                        return false;
                    }
                    continue;
                }
                w.text += d;
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else if (c == '(') {
            // A vector or colour as it prints, "(x, y, z)", is one word despite its blanks.
            size_t close = line.find(')', i);
            if (close == std::string::npos) {
                error = "unclosed '('";
                return false;
            }
            // Both parentheses stay in the text, and what follows the closing one starts a new
            // word even without a blank.
            w.text = line.substr(i, close - i + 1);
            i = close + 1;
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w.text += line[i++];
        }
        words.push_back(std::move(w));
    }
    return true;
}

}  // namespace eng
