/*
 * Plays queued badges one at a time. Show appends an index, and next either starts the front entry
 * or hides the panel when none is left. shown_ doubles as the busy flag: at -1 onFrame does
 * nothing and Show starts playback itself, otherwise onFrame ages the badge and calls next once
 * its time is up.
 */
#include "ui/AwardBadge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/AudioClipManager.h"
#include "engine/core/Engine.h"
#include "progress/Awards.h"

void AwardBadge::Show(size_t index) {
    if (index >= Awards::List().size()) return;
    queue_.push_back(index);
    if (shown_ < 0) next();
}

void AwardBadge::next() {
    auto* p = panel.get();
    // Without a panel the queue keeps its entries, and the next Show tries again from the front.
    if (queue_.empty() || !p) {
        shown_ = -1;
        if (p) p->setActive(false);
        return;
    }
    const size_t index = queue_.front();
    queue_.pop_front();
    shown_ = int(index);
    age_ = 0;
    if (auto* t = name.get()) t->text = Awards::List()[index].name;
    if (auto* i = icon.get(); i && index < icons.size()) i->sprite = icons[index];
    // Scale 0 before activation, so the panel cannot appear at the last badge's size.
    p->setLocalScale({0, 0, 1});
    p->setActive(true);
    if (auto* clips = AudioClipManager::Instance()) clips->Play(cue);
}

void AwardBadge::onFrame() {
    if (shown_ < 0) return;
    auto* p = panel.get();
    if (!p) return;
    age_ += float(eng::engine().time().unscaledDeltaTime());
    if (age_ >= showFor) {
        next();
        return;
    }
    // Pops in past full size and settles, then shrinks away over the last pop time.
    float s = 1;
    if (age_ < popTime) {
        const float k = age_ / popTime;
        s = k + 0.25f * std::sin(k * 3.14159265f);
    } else if (age_ > showFor - popTime) {
        // With the defaults, age 2.4 gives (2.5 - 2.4) / 0.25 = 0.4.
        s = std::max(0.0f, (showFor - age_) / popTime);
    }
    p->setLocalScale({s, s, 1});
    const auto* over = page.get();
    // Chosen anew each frame, so a badge moves if the page opens meanwhile.
    const glm::vec2 at = over && over->activeInHierarchy() ? overPage : inPlay;
    p->setLocalPosition({at.x, at.y, 0});
}

void AwardBadge::inspect(eng::Inspector& in) {
    in("panel", panel);
    in("icon", icon);
    in("name", name);
    eng::ValueList sprites;
    for (auto& s : icons) sprites.push_back(s ? eng::Value(s->name) : eng::Value());
    in.readOnly("icons", eng::Value(std::move(sprites)));
    in("page", page);
    in("inPlay", inPlay);
    in("overPage", overPage);
    in("showFor", showFor);
    in("popTime", popTime);
    in("cue", cue);
    in.readOnly("showing", eng::Value(shown_));
}
