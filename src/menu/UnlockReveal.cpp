/*
 * Plays the opening of a newly won lock on the level page. A race leaves its level in a static
 * slot per mode; `Reveal` takes it, puts the lock back on and sets the waiting time. `onFrame`
 * then counts down, shakes the lock, swells and fades it, and hands it to `finish`. All of this
 * runs on unscaled time with one clock, `age_`, for the locks in the list.
 */
#include "menu/UnlockReveal.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "menu/LevelSelectionPage.h"
#include "menu/ModeSelection.h"

namespace {
// Without a mode selector the two-racer mode, 0, is assumed.
int modeIndex() {
    const ModeSelection* m = ModeSelection::_instance.get();
    return m ? int(m->noOfRacers) : 0;
}
}  // namespace

void UnlockReveal::describe(eng::TypeBuilder<UnlockReveal>& t) {
    t.op("Reveal", &UnlockReveal::Reveal);
    t.statics([](eng::Inspector& in) {
        in("justUnlockedTwo", justUnlockedTwo);
        in("justUnlockedFour", justUnlockedFour);
        in("justUnlockedSix", justUnlockedSix);
    });
}

void UnlockReveal::Unlocked(int mode, int level) {
    // The check matters because `justUnlocked` would map any other number to the six-racer slot. A
    // later unlock in the same mode replaces the earlier one.
    if (mode >= 0 && mode < 3) justUnlocked(mode) = level;
}

void UnlockReveal::onActivate() { invoke("Reveal", 0.0); }

void UnlockReveal::onDeactivate() {
    // Leaving in mid-show ends it at once, so no lock is left tilted, swollen or half faded.
    for (Lock& l : locks_) finish(l, badges_);
    locks_.clear();
}

int& UnlockReveal::justUnlocked(int mode) {
    return mode == 0 ? justUnlockedTwo : mode == 1 ? justUnlockedFour : justUnlockedSix;
}

void UnlockReveal::Reveal() {
    auto* page = object().get<LevelSelectionPage>();
    const int mode = modeIndex();
    if (!page || mode < 0 || mode > 2) return;
    const int unlocked = LevelSelectionPage::UnlockedCount();
    const int level = justUnlocked(mode);
    // Cleared before the checks below, so a level that cannot be shown, such as 5 when only 4 are
    // unlocked, is dropped and not tried again.
    justUnlocked(mode) = 0;
    if (level < 1 || level > unlocked || size_t(level) > page->levels.size()) return;
    // Only the two-racer mode brings the badge back when the lock has gone.
    badges_ = mode == int(ModeSelection::NoOfRacers::two);
    auto* card = page->levels[size_t(level - 1)].get();
    auto* lock = card ? card->object().child(LevelSelectionPage::kLockChild) : nullptr;
    if (!lock) return;
    auto* badge = card->object().child(LevelSelectionPage::kBadgeChild);
    lock->setActive(true);
    if (badge) badge->setActive(false);
    locks_.push_back({level, lock, badge});
    // After the cards have popped in and the list has come to rest on the newest levels.
    LevelSelectionPage::Scroll s{};
    // With a scroll, the show waits until it has ended plus 0.2 s; without one, 0.8 s.
    wait_ = LevelSelectionPage::ScrollFor(unlocked, s) ? s.delay + s.time + 0.2f : 0.8f;
    age_ = 0;
}

// Also resets size, angle and alpha, since the same lock object may be switched on again later.
void UnlockReveal::finish(Lock& l, bool showBadge) {
    if (auto* lock = l.lock.get()) {
        lock->setActive(false);
        lock->setLocalScale({1, 1, 1});
        lock->setLocalEulerAngles({0, 0, 0});
        if (auto* img = lock->get<eng::Image>()) img->color.a = 1;
    }
    if (auto* badge = l.badge.get(); badge && showBadge) {
        badge->setActive(true);
        eng::Tweens::scaleFrom(*badge, {0, 0, 1}, 0.4, {.ease = eng::Ease::OutBack, .axes = eng::Axis::XY});
    }
}

void UnlockReveal::onFrame() {
    if (locks_.empty()) return;
    const float dt = float(eng::engine().time().unscaledDeltaTime());
    if (wait_ > 0) {
        wait_ -= dt;
        return;
    }
    // True only in the frame that crosses the end of the shake, so the chime plays once: with
    // `shakeTime` 0.5, a step from 0.45 to 0.55 triggers it.
    const bool swellStarts = age_ < shakeTime && age_ + dt >= shakeTime;
    age_ += dt;
    if (swellStarts)
        if (auto* clips = AudioClipManager::Instance()) clips->Play(game::MenuCue::LobbyConnect);
    for (Lock& l : locks_) {
        auto* lock = l.lock.get();
        if (!lock) continue;
        if (age_ < shakeTime) {
            const float k = age_ / shakeTime;
            // Seven swings a second; the reach falls from 14 degrees to 7 by the end of the shake.
            lock->setLocalEulerAngles({0, 0, 14.0f * std::sin(age_ * 2 * 3.14159265f * 7) * (1 - 0.5f * k)});
        } else {
            // `k` runs from 0 to 1 over the swell: at 0.5 the lock is 1.25 times its size and half
            // transparent.
            const float k = std::min(1.0f, (age_ - shakeTime) / swellTime);
            lock->setLocalEulerAngles({0, 0, 0});
            lock->setLocalScale({1 + 0.5f * k, 1 + 0.5f * k, 1});
            if (auto* img = lock->get<eng::Image>()) img->color.a = 1 - k;
        }
    }
    if (age_ >= shakeTime + swellTime) {
        for (Lock& l : locks_) finish(l, badges_);
        locks_.clear();
    }
}

std::vector<int> UnlockReveal::opening() const {
    std::vector<int> levels;
    for (const Lock& l : locks_) levels.push_back(l.level);
    return levels;
}

void UnlockReveal::inspect(eng::Inspector& in) {
    in("shakeTime", shakeTime);
    in("swellTime", swellTime);
    in.readOnly("opening", eng::Value(int64_t(locks_.size())));
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<UnlockReveal>(), true);
}  // namespace
