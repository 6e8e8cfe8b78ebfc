/*
 * Plays the result page's winning show. Opening the page hides the stars and schedules Celebrate,
 * which returns at once unless the page counted the race; otherwise it starts the star tweens, the
 * confetti and a roll on each coin text. From then on the late frame looks for the player's row
 * until it is lit and steps both rolls on one shared clock. Closing the page stops the stored
 * tweens and the per-frame work.
 */
#include "race/WinCelebration.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "audio/AudioClipManager.h"
#include "audio/GameSounds.h"
#include "engine/core/Engine.h"
#include "engine/tween/Easing.h"
#include "progress/CoinWallet.h"
#include "race/LevelCompletePage.h"

namespace {
const eng::Color kGold = eng::Color::bytes(255, 214, 10);

// Reads the number a label starts with: "250" gives 250. A null or empty text, or one that starts
// with anything but a digit or a minus, gives 0, because from_chars leaves v alone when it fails.
int numberIn(const eng::Text* t) {
    int v = 0;
    if (t) std::from_chars(t->text.data(), t->text.data() + t->text.size(), v);
    return v;
}
}  // namespace

LevelCompletePage* WinCelebration::page() const { return object().get<LevelCompletePage>(); }

void WinCelebration::onActivate() {
    if (auto* s = stars.get()) s->setActive(false);
    invoke("Celebrate", 0.0);
}

void WinCelebration::onDeactivate() {
    // The breathing and row tweens loop without an end, so they have to be stopped by id here.
    for (eng::TweenId id : tweens_) eng::Tweens::stop(id);
    tweens_.clear();
    celebrating_ = false;
}

void WinCelebration::Celebrate() {
    auto* p = page();
    if (!p || !p->raceCounted()) return;
    celebrating_ = true;
    elapsed_ = sinceTick_ = 0;
    if (auto* s = stars.get()) {
        s->setActive(true);
        for (size_t i = 0; i < s->childCount(); ++i) {
            auto* star = s->child(i);
            star->setLocalScale({0, 0, 1});
            // The third star (i = 2) starts at 0.51 s and is full size at 0.96 s; its breathing
            // starts at 1.01 s, after the pop, so the two tweens do not fight over the scale.
            const double delay = 0.15 + 0.18 * double(i);
            tweens_.push_back(eng::Tweens::scaleTo(
                *star, {1, 1, 1}, 0.45, {.ease = eng::Ease::OutBack, .delay = delay, .axes = eng::Axis::XY}));
            // Then they breathe, each a little after its neighbour.
            tweens_.push_back(eng::Tweens::scaleTo(*star, {1.12f, 1.12f, 1}, 0.6,
                                                   {.ease = eng::Ease::InOutSine,
                                                    .delay = delay + 0.5,
                                                    .loop = eng::TweenLoop::PingPong,
                                                    .axes = eng::Axis::XY}));
        }
    }
    if (auto* c = confetti.get()) c->Burst();
    // The page stored and showed the final figures; they count up to them from what was there before.
    const int paid = numberIn(p->levelRewardTxt.get());
    startRoll(reward_, p->levelRewardTxt.get(), 0, paid);
    // The balance already holds the reward: with 500 in the wallet and 120 paid, the total rolls
    // from 380 to 500.
    startRoll(total_, p->totalCoinsText.get(), CoinWallet::Balance() - paid, CoinWallet::Balance());
}

void WinCelebration::startRoll(Roll& r, eng::Text* text, int from, int to) {
    // With no text or nothing to count the roll never runs, and the label keeps what the page
    // wrote.
    r = {text, from, to, {}, text != nullptr && from != to};
    if (r.running) {
        text->text = std::to_string(from);
        r.written = text->text;
    }
}

bool WinCelebration::stepRoll(Roll& r, float k) {
    auto* t = r.text.get();
    if (!r.running || !t) return false;
    if (t->text != r.written) {  // a video's coins arrived: that figure stands
        r.running = false;
        return false;
    }
    // Fast at first, slow at the end: from 380 to 500 at k = 0.5 the ease gives 0.875, so the text
    // shows 485. At k = 1 the target is taken directly, free of rounding.
    const double eased = eng::ease(eng::Ease::OutCubic, double(k));
    const int v = k >= 1 ? r.to : r.from + int(std::lround(double(r.to - r.from) * eased));
    t->text = std::to_string(v);
    r.written = t->text;
    if (k >= 1) r.running = false;
    return true;
}

// Called every frame until a row is lit, so a list filled in late is still caught. A row is the
// player's when its text equals what RowText gives for that position and the player's name.
void WinCelebration::lightPlayerRow() {
    if (litRow_) return;
    auto* p = page();
    for (size_t i = 0; p && i < p->rankNames.size(); ++i) {
        auto* name = p->rankNames[i].get();
        if (!name || !name->object().activeInHierarchy() ||
            name->text != LevelCompletePage::RowText(i, p->myPlayerName))
            continue;
        name->color = kGold;
        auto* row = name->object().parent();
        if (!row) return;
        litRow_ = row;
        tweens_.push_back(eng::Tweens::scaleTo(
            *row, {1.04f, 1.12f, 1}, 0.45,
            {.ease = eng::Ease::InOutSine, .delay = 1.1, .loop = eng::TweenLoop::PingPong, .axes = eng::Axis::XY}));
        return;
    }
}

void WinCelebration::onLateFrame() {
    if (!celebrating_) return;
    lightPlayerRow();
    const float dt = float(eng::engine().time().unscaledDeltaTime());
    elapsed_ += dt;
    sinceTick_ += dt;
    const float k = rollTime > 0 ? std::min(1.0f, elapsed_ / rollTime) : 1.0f;
    // Both rolls are stepped before the results are joined: inside the || itself, a running reward
    // roll would keep the total from moving.
    const bool rewardRolled = stepRoll(reward_, k);
    const bool totalRolled = stepRoll(total_, k);
    const bool rolled = rewardRolled || totalRolled;
    // At 60 frames a second and 0.08 s between ticks, the sound plays on every fifth rolling
    // frame.
    if (rolled && sinceTick_ >= tickEvery) {
        sinceTick_ = 0;
        if (auto* clips = AudioClipManager::Instance()) clips->Play(game::RaceCue::CoinTick);
    }
}

void WinCelebration::inspect(eng::Inspector& in) {
    in("stars", stars);
    in("confetti", confetti);
    in("rollTime", rollTime);
    in("tickEvery", tickEvery);
    in.readOnly("celebrating", eng::Value(celebrating_));
}
