#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// A page of shipped reading (the terms, the privacy text): the text's lines shown a page at a time,
/// with the page number ("2 / 3"). The interface text does not wrap, so the shipped files are written in
/// short lines and a page is a run of `linesPerPage` of them.
class TextPage : public eng::Behaviour {
    ENGINE_BEHAVIOUR(TextPage)
public:
    eng::Handle<eng::Text> body;
    eng::Handle<eng::Text> pageNumber;
    int linesPerPage = 12;

    /// Splits `text` into lines (a trailing empty line dropped) and shows the first page.
    void SetText(const std::string& text);
    void onActivate() override;
    void NextPage();
    void PreviousPage();
    int page() const { return page_; }
    int pageCount() const;

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<TextPage>& t);

private:
    void show();
    std::vector<std::string> lines_;
    int page_ = 0;
};
