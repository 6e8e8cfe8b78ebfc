/*
 * Splits a text into lines and shows them in runs of `linesPerPage`. `page_` counts from 0, and
 * each change of it is followed by `show`, which rebuilds the body and the page number from
 * `lines_`.
 */
#include "menu/TextPage.h"

#include <algorithm>
#include <sstream>

void TextPage::SetText(const std::string& text) {
    lines_.clear();
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a file saved with Windows line ends
        lines_.push_back(line);
    }
    page_ = 0;
    show();
}

// Each visit starts at the top, as a player expects of a text page opened again.
void TextPage::onActivate() {
    page_ = 0;
    show();
}

int TextPage::pageCount() const {
    const int per = std::max(1, linesPerPage);
    // Rounds up, so a part-filled last page counts: 25 lines at 12 a page give (25 + 11) / 12 = 3.
    // An empty text still has one page, shown as "1 / 1".
    return std::max(1, (int(lines_.size()) + per - 1) / per);
}

void TextPage::NextPage() {
    // Stops at the last page instead of wrapping round.
    page_ = std::min(page_ + 1, pageCount() - 1);
    show();
}

void TextPage::PreviousPage() {
    page_ = std::max(page_ - 1, 0);
    show();
}

void TextPage::show() {
    const size_t per = size_t(std::max(1, linesPerPage));
    const size_t first = size_t(page_) * per;
    std::string shown;
    for (size_t i = first; i < lines_.size() && i < first + per; ++i) shown += (i > first ? "\n" : "") + lines_[i];
    if (auto* t = body.get()) t->text = shown;
    if (auto* t = pageNumber.get()) t->text = std::to_string(page_ + 1) + " / " + std::to_string(pageCount());
}

void TextPage::inspect(eng::Inspector& in) {
    in("body", body);
    in("pageNumber", pageNumber);
    in("linesPerPage", linesPerPage);
    in.readOnly("page", eng::Value(page_));
    in.readOnly("pageCount", eng::Value(pageCount()));
}

void TextPage::describe(eng::TypeBuilder<TextPage>& t) {
    t.op("NextPage", &TextPage::NextPage);
    t.op("PreviousPage", &TextPage::PreviousPage);
}
