/*
 * Shows the stored awards as lit or dim cards. Each activation runs a full Refresh, which updates
 * the awards first and only then reads them, so one reached just now is already lit and counted in
 * `earned_`.
 */
#include "menu/AwardsPage.h"

#include <algorithm>

#include "engine/ui/UIRect.h"

namespace {
const eng::Color kLitBack = eng::Color::bytes(74, 58, 22, 245), kDimBack = eng::Color::bytes(44, 48, 56, 235);
const eng::Color kGold = eng::Color::bytes(255, 209, 102), kDimText = eng::Color(1, 1, 1, 0.5f);
}  // namespace

void AwardsPage::onActivate() { Refresh(); }

void AwardsPage::Refresh() {
    Awards::Update(sizes);
    const auto& list = Awards::List();
    earned_ = 0;
    // Card i shows award i, and the shorter of the two lists ends the loop; an award without a
    // card is not counted as earned.
    for (size_t i = 0; i < cards.size() && i < list.size(); ++i) {
        const Card& c = cards[i];
        const bool lit = Awards::Earned(list[i]);
        earned_ += lit ? 1 : 0;
        const Awards::Progress p = Awards::ProgressOf(list[i], sizes);
        if (auto* b = c.back.get()) b->color = lit ? kLitBack : kDimBack;
        if (auto* icon = c.icon.get())
            icon->color = lit ? eng::Color(1, 1, 1, 1) : eng::Color(0.55f, 0.55f, 0.55f, 0.45f);
        if (auto* t = c.name.get()) t->color = lit ? kGold : kDimText;
        if (auto* t = c.hint.get()) t->color = lit ? eng::Color(1, 1, 1, 0.9f) : eng::Color(1, 1, 1, 0.45f);
        if (auto* t = c.progress.get()) {
            t->text = p.goal > 0 ? Awards::ProgressText(p) : "";
            t->color = lit ? kGold : eng::Color(1, 1, 1, 0.7f);
        }
        if (auto* fill = c.barFill.get())
            if (auto* r = fill->get<eng::UIRect>()) {
                // A goal of 0 gives an empty bar instead of a division by zero. With a `barWidth`
                // of 200, 7 of 10 gives 140 and 12 of 10 stops at 200; a zero width hides the
                // fill.
                const float share = p.goal > 0 ? float(p.have) / float(p.goal) : 0.0f;
                r->size.x = barWidth * std::clamp(share, 0.0f, 1.0f);
                fill->setActive(r->size.x > 0);
            }
    }
}

void AwardsPage::inspect(eng::Inspector& in) {
    in.readOnly("cards", eng::Value(int(cards.size())));
    in("barWidth", barWidth);
    in.readOnly("sizes", eng::Value(eng::ValueList{eng::Value(sizes.levels), eng::Value(sizes.bikes)}));
    in.readOnly("earned", eng::Value(earned_));
}
