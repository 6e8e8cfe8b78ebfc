/*
 * Steps the menu's entrance and button animations through a bare engine in frames of 0.01 s and
 * checks scale, position or fade alpha at chosen moments. The shared fixture builds a hidden page
 * with three buttons. A test usually adds a component, sets its fields and only then shows the
 * page, because showing is what starts most of these animations and the fields must be in place by
 * then. Hiding is checked as closely as showing: a half-finished animation must not spoil the next
 * one. The parameterised tests build a new engine for each moment, so their cases do not depend on
 * each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "ui/ButtonAnimation.h"
#include "ui/CrossFade.h"
#include "ui/MoveFromScript.h"
#include "ui/MoveMe.h"
#include "ui/PingPong.h"
#include "ui/ScaleObjs.h"
#include "ui/ScaleUI.h"
#include "ui/StoreButtonTweenings.h"

namespace {

/// A bare engine with a page (inactive until shown) holding three buttons, stepped at 1/100 s.
class Motion : public ::testing::Test {
protected:
    // The page is hidden before the buttons are made, so nothing starts until a test shows it. The
    // buttons stand at x 0, 100 and 200, all at y 50, which are the places the slides must return
    // to.
    void SetUp() override {
        auto& w = e.world();
        page = w.create("Page");
        page->setActive(false);
        for (int i = 0; i < 3; ++i) {
            auto* b = w.create("Button" + std::to_string(i), page);
            b->setLocalPosition({100.0f * float(i), 50, 0});
            buttons.push_back(b);
        }
    }
    // Rounds the frame count, since a quotient such as 0.29 / 0.01 can fall just below the whole
    // number and cutting it off would lose a frame. run(0) steps no frame at all, so it shows the
    // state right after activation.
    void run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds / kDt)); i < n; ++i) e.frame(kDt);
    }
    std::vector<eng::Handle<eng::SceneObject>> handles() { return {buttons.begin(), buttons.end()}; }
    float sx(int i) const { return buttons[size_t(i)]->localScale().x; }
    float px(int i) const { return buttons[size_t(i)]->localPosition().x; }

    static constexpr double kDt = 0.01;
    eng::Engine e;
    // The page and the buttons are made by the engine's world and are not freed here.
    eng::SceneObject* page = nullptr;
    std::vector<eng::SceneObject*> buttons;
};

// The components are built without a scene object, so only their initial field values are seen.
// Later tests lean on them: ScaleObjs's 0.2 s between buttons and 0.5 s of growth give the times
// in PopIn, and CrossFade's 0.5, 0.5 and 1.0 give those in Fade.
TEST_F(Motion, ConstructionDefaults) {
    ScaleObjs so;
    EXPECT_EQ(so.time, 0.5f);
    EXPECT_EQ(so.delay, 1.0f);
    EXPECT_EQ(so.buttonQueDelay, 0.2f);
    EXPECT_EQ(so.easetype, eng::Ease::OutBack);
    ScaleUI su;
    EXPECT_EQ(su.time, 0.5f);
    EXPECT_EQ(su.easetype, eng::Ease::OutBack);
    MoveMe mm;
    EXPECT_EQ(mm.tweenTypee, MoveMe::TweenType::scalable);
    EXPECT_EQ(mm.axis, MoveMe::MoveAxis::X);
    EXPECT_EQ(mm.time, 0.0f);
    EXPECT_EQ(mm.easetype, eng::Ease::InQuad);
    MoveFromScript mf;
    EXPECT_EQ(mf.moveAxis, MoveFromScript::moveFromAxis::X);
    EXPECT_EQ(mf.moveDelay, 0.1f);
    EXPECT_EQ(mf.moveTime, 0.5f);
    EXPECT_FALSE(mf.canMove);
    PingPong pp;
    EXPECT_EQ(pp.X, 1.3f);
    EXPECT_EQ(pp.Y, 1.3f);
    EXPECT_EQ(pp.time, 0.3f);
    EXPECT_EQ(pp.effectType, eng::Ease::InQuad);
    EXPECT_EQ(pp.startAfter, 0.0f);
    StoreButtonTweenings sb;
    EXPECT_EQ(sb.randomNum, 0);
    CrossFade cf;
    EXPECT_EQ(cf.duration, 0.5f);
    EXPECT_EQ(cf.delayTime, 0.5f);
    EXPECT_EQ(cf.waitTime, 1.0f);
    EXPECT_FALSE(cf.loop);
    ButtonAnimation ba;
    EXPECT_EQ(ba.effectType, eng::Ease::InQuad);
    EXPECT_EQ(ba.Direction, ButtonAnimation::eMovementDirection::Up);
    EXPECT_FALSE(ba._pressed);
    EXPECT_FALSE(ba.mb_btnDown);
}

// Three buttons with the values at construction: they appear at 0.2, 0.4, 0.6 s and are full size at
// 0.7, 0.9, 1.1 s.
struct PopCase {
    // Seconds since the page was shown.
    double at;
    float s0, s1, s2;  // -1: between 0 and 1 exclusive
};

class PopIn : public Motion, public ::testing::WithParamInterface<PopCase> {};

TEST_P(PopIn, ScaleObjsStaggersTheButtons) {
    auto* pop = page->add<ScaleObjs>();
    pop->buttons = handles();
    page->setActive(true);
    run(GetParam().at);
    const float want[3] = {GetParam().s0, GetParam().s1, GetParam().s2};
    for (int i = 0; i < 3; ++i) {
        if (want[i] < 0) {
            EXPECT_GT(sx(i), 0.0f) << i;
            // OutBack runs past its goal before it settles, so a growing button may be larger than
            // 1. At 0.5 s the first button is 0.3 s into its 0.5 s and stands at about 1.1. Hence
            // only "above 0" and "not 1" are asked.
            EXPECT_NE(sx(i), 1.0f) << i;
        } else {
            EXPECT_NEAR(sx(i), want[i], 1e-4) << i;
        }
        EXPECT_EQ(buttons[size_t(i)]->localScale().z, 1.0f) << "z unchanged";
    }
}

// At 0.71 s the first button has just finished (0.2 + 0.5), the second is 0.31 s into its growth
// and the third 0.11 s. The end times are checked 0.01 s late to leave a frame for the finish.
INSTANTIATE_TEST_SUITE_P(Times, PopIn,
                         ::testing::Values(PopCase{0.0, 0, 0, 0}, PopCase{0.19, 0, 0, 0}, PopCase{0.3, -1, 0, 0},
                                           PopCase{0.5, -1, -1, 0}, PopCase{0.71, 1, -1, -1}, PopCase{0.91, 1, 1, -1},
                                           PopCase{1.11, 1, 1, 1}));

// At 0.5 s the three buttons are in different states: past full size, just begun and still at 0.
// Hiding must bring all of them to exactly 1, and showing the page again must set them back to 0
// at once, before any frame is stepped.
TEST_F(Motion, ScaleObjsHiddenMidwayLeavesEveryButtonFullSizeAndReplays) {
    auto* pop = page->add<ScaleObjs>();
    pop->buttons = handles();
    page->setActive(true);
    run(0.5);
    page->setActive(false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[size_t(i)]->localScale(), glm::vec3(1)) << i;
    page->setActive(true);
    EXPECT_EQ(sx(0), 0.0f) << "the entrance replays";
    run(1.2);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sx(i), 1.0f, 1e-4) << i;
}

// With the time scale at 0 the entrance still has to finish, so it must run on unscaled time.
// Unlike ScaleObjs, a cut-short ScaleUI leaves the buttons shrunk, so the next entrance must not
// take the scale it finds as its goal, or button 2 would stay small for good.
TEST_F(Motion, ScaleUIPlaysAtTimeScaleZeroAndRecoversFromACutShortEntrance) {
    auto* pop = page->add<ScaleUI>();
    pop->buttons = handles();
    e.time().setTimeScale(0);
    page->setActive(true);
    run(1.2);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sx(i), 1.0f, 1e-4) << i;
    page->setActive(false);
    page->setActive(true);
    run(0.5);
    page->setActive(false);  // cut short: button 2 still shrunk
    EXPECT_LT(sx(2), 1.0f);
    page->setActive(true);
    run(1.2);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sx(i), 1.0f, 1e-4) << "entry " << i << " ends at its own size";
}

// The entries jump to the start together but leave it one after another, the first at 0.2 s and
// the second at 0.4 s, each sliding for 0.5 s to its own place. So at 0.25 s only the first has
// moved.
TEST_F(Motion, MoveMeSlidesFromXAndScalesByDefault) {
    auto* slide = page->add<MoveMe>();
    slide->tweenTypee = MoveMe::TweenType::movable;
    slide->x = -800;
    slide->time = 0.5f;
    slide->button = {buttons[0], buttons[1]};
    page->setActive(true);
    EXPECT_EQ(px(0), -800.0f) << "both jump at once";
    EXPECT_EQ(px(1), -800.0f);
    run(0.19);
    EXPECT_EQ(px(0), -800.0f);
    run(0.06);  // 0.25 s
    EXPECT_GT(px(0), -800.0f);
    EXPECT_EQ(px(1), -800.0f);
    run(0.2);  // 0.45 s
    EXPECT_GT(px(1), -800.0f);
    // This reaches 0.95 s, just past the second slide's end at 0.4 + 0.5 = 0.9 s.
    run(0.5);
    EXPECT_NEAR(px(0), 0.0f, 1e-3);
    EXPECT_NEAR(px(1), 100.0f, 1e-3);
    EXPECT_EQ(buttons[1]->localPosition().y, 50.0f) << "only x moves";

    // Hidden, the first entry goes to (0, y); along Y the objects slide from local y.
    slide->y = 7;
    // y is read at the moment of hiding, so it has to be set before this call.
    page->setActive(false);
    EXPECT_EQ(buttons[0]->localPosition(), glm::vec3(0, 7, 0));
    slide->axis = MoveMe::MoveAxis::Y;
    slide->y = -300;
    page->setActive(true);
    EXPECT_EQ(buttons[1]->localPosition().y, -300.0f);
    EXPECT_EQ(px(1), 100.0f);
    run(1.0);
    // The second button returns to its own y of 50, not to the 7 used when hiding: only the first
    // entry is moved then.
    EXPECT_NEAR(buttons[1]->localPosition().y, 50.0f, 1e-3);
    page->setActive(false);

    // This component sits on a button that is its own only entry. It is shown together with the
    // page and scales, as its type was left at the default. The default time is 0, so the test
    // sets one.
    auto* pop = buttons[2]->add<MoveMe>();
    pop->time = 0.3f;
    pop->button = {buttons[2]};
    page->setActive(true);
    EXPECT_EQ(sx(2), 0.0f);
    run(0.6);
    EXPECT_NEAR(sx(2), 1.0f, 1e-4);
}

struct SlideCase {
    const char* what;
    MoveFromScript::moveFromAxis axis;
    double at;
    float x;  // NAN: between -1000 and moveTo
};

class Slide : public Motion, public ::testing::WithParamInterface<SlideCase> {};

// Showing the page puts the button at x -1000. Along X it waits 0.1 s and then takes 0.5 s to
// reach moveTo, 40. With the axis Y or Z it is put at -1000 just the same but stays there.
TEST_P(Slide, MoveFromScriptComesInFromTheLeftOnXOnly) {
    auto* m = buttons[1]->add<MoveFromScript>();
    m->moveAxis = GetParam().axis;
    m->moveTo = 40;
    page->setActive(true);
    run(GetParam().at);
    if (std::isnan(GetParam().x)) {
        EXPECT_GT(px(1), -1000.0f);
        EXPECT_LT(px(1), 40.0f);
    } else {
        EXPECT_NEAR(px(1), GetParam().x, 1e-3);
    }
    EXPECT_EQ(buttons[1]->localPosition().y, 50.0f);
}

// The end is checked at 0.61 s, one frame after 0.1 + 0.5. The Y and Z cases look at 1.0 s, long
// after a slide would have finished.
INSTANTIATE_TEST_SUITE_P(Axes, Slide,
                         ::testing::Values(SlideCase{"xAtOnce", MoveFromScript::moveFromAxis::X, 0.0, -1000},
                                           SlideCase{"xBeforeDelay", MoveFromScript::moveFromAxis::X, 0.09, -1000},
                                           SlideCase{"xEnd", MoveFromScript::moveFromAxis::X, 0.61, 40},
                                           SlideCase{"yStays", MoveFromScript::moveFromAxis::Y, 1.0, -1000},
                                           SlideCase{"zStays", MoveFromScript::moveFromAxis::Z, 1.0, -1000}),
                         [](const auto& i) { return std::string(i.param.what); });

// The component is switched off before the page is shown, so that the 0.5 s wait is seen to count
// from switching it on and not from the page's appearance.
TEST_F(Motion, PingPongPulsesAfterStartAfterAndOnlyOnce) {
    auto* p = buttons[0]->add<PingPong>();
    p->startAfter = 0.5f;
    p->setEnabled(false);
    page->setActive(true);
    run(1.0);
    EXPECT_EQ(sx(0), 1.0f) << "switched off: no pulse";
    p->setEnabled(true);
    run(0.45);
    EXPECT_EQ(sx(0), 1.0f);
    // From 0.5 s after switching on: up to 1.3 in 0.3 s, back in 0.3 s, again and again.
    auto peak = [&](double seconds) {
        float hi = 0, lo = 10;
        for (int i = 0; i < int(std::lround(seconds / kDt)); ++i) {
            e.frame(kDt);
            hi = std::max(hi, sx(0));
            lo = std::min(lo, sx(0));
        }
        return std::pair(hi, lo);
    };
    // Covers 0.45 to 1.15 s after switching on: the rise from 0.5 to 0.8 s and the fall to 1.1 s,
    // so the top of 1.3 lies inside.
    auto [hi, lo] = peak(0.7);
    EXPECT_NEAR(hi, 1.3f, 0.01f);
    EXPECT_NEAR(buttons[0]->localScale().y, sx(0), 1e-6);
    p->TweenButton();  // a second start is ignored
    // 1.2 s is two full pulses of 0.6 s, so both the top and the bottom are met. They must still
    // be 1.3 and 1.0 after the second TweenButton call.
    std::tie(hi, lo) = peak(1.2);
    EXPECT_NEAR(hi, 1.3f, 0.01f);
    EXPECT_NEAR(lo, 1.0f, 0.01f);
}

// Shows and hides the page thirty times. Were the three buttons equally likely, the chance of
// thirty equal picks would be one in 3 to the power of 29, so the check for more than one choice
// will practically not fail by bad luck.
TEST_F(Motion, StoreButtonTweeningsBouncesOneRandomButtonAndStopsItWhenHidden) {
    auto* sb = page->add<StoreButtonTweenings>();
    sb->buttons = handles();
    std::set<int> chosen;
    for (int k = 0; k < 30; ++k) {
        page->setActive(true);
        // Read after the page is shown, since the choice is made on activation.
        const int r = sb->randomNum;
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        chosen.insert(r);
        run(0.35);
        EXPECT_NEAR(sx(r), 1.1f, 1e-3);
        for (int i = 0; i < 3; ++i)
            if (i != r) {
                EXPECT_EQ(sx(i), 1.0f);
            }
        page->setActive(false);
        EXPECT_EQ(sx(r), 1.0f);
        // The scale is back at 1 already; these further frames tell whether the bounce itself has
        // ended, as one still running would move the scale again.
        run(0.1);
        EXPECT_EQ(sx(r), 1.0f) << "stopped";
    }
    EXPECT_GT(chosen.size(), 1u) << "it chooses again at every activation";
    // With an empty list there is no valid index to pick, so showing the page must get by without
    // touching a button.
    sb->buttons.clear();
    page->setActive(true);  // nothing to choose from: nothing happens
    run(0.1);
}

struct FadeCase {
    const char* what;
    bool loop;
    double at;
    float alpha;
};

class Fade : public Motion, public ::testing::WithParamInterface<FadeCase> {};

// The object is hidden while it is put together, so loop is set before the blink begins. It
// carries both a text and an image; the component finds the text by itself on activation, and the
// alpha is read from there.
TEST_P(Fade, CrossFadeBlinksTheTextInRealTime) {
    auto* canvas = e.world().create("Canvas");
    canvas->add<eng::Canvas>();
    auto* o = e.world().create("Hint", canvas);
    o->setActive(false);
    o->add<eng::UIRect>();
    auto* text = o->add<eng::Text>();
    o->add<eng::Image>();
    auto* f = o->add<CrossFade>();
    f->loop = GetParam().loop;
    e.time().setTimeScale(1);
    o->setActive(true);
    EXPECT_EQ(f->thisText.get(), text);
    run(GetParam().at);
    EXPECT_NEAR(text->fadeAlpha(), GetParam().alpha, 0.03f);
}

// With the default times the fade in runs from 0.5 to 1.0 s, so 0.75 s is halfway. Looping, it
// holds until 1.5 s, fades out until 2.0 s, is in again by 2.5 s and holds until 3.0 s. The
// halfway points 1.75 and 3.25 s are thus one period of 1.5 s apart.
INSTANTIATE_TEST_SUITE_P(Times, Fade,
                         ::testing::Values(FadeCase{"hiddenAtFirst", false, 0.02, 0},
                                           FadeCase{"beforeDelay", false, 0.49, 0},
                                           FadeCase{"halfIn", false, 0.75, 0.5f}, FadeCase{"onceIn", false, 1.05, 1},
                                           FadeCase{"onceStays", false, 3.0, 1}, FadeCase{"loopHolds", true, 1.45, 1},
                                           FadeCase{"loopHalfOut", true, 1.75, 0.5f},
                                           FadeCase{"loopInAgain", true, 2.55, 1},
                                           FadeCase{"loopPeriod", true, 3.25, 0.5f}),
                         [](const auto& i) { return std::string(i.param.what); });

TEST_F(Motion, CrossFadeShownTwiceRunsOneBlink) {
    auto* canvas = e.world().create("Canvas");
    canvas->add<eng::Canvas>();
    auto* o = e.world().create("Hint", canvas);
    o->add<eng::UIRect>();
    auto* img = o->add<eng::Image>();
    auto* f = o->add<CrossFade>();
    f->loop = true;
    // 0.3 s is still within the 0.5 s delay, so the first blink is waiting when the object is
    // hidden. Left alive it would run 0.3 s ahead: at the first check it would be at 1.65 s, with
    // the alpha near 0.7 instead of 1.
    run(0.3);
    o->setActive(false);
    // There is no text on this object, so the image is what gets faded.
    EXPECT_EQ(f->thisImg.get(), img);
    o->setActive(true);
    // One blink from the second showing: full from 1.0 to 1.5 s after it (a blink left from the first
    // showing would be fading out by then), halfway out at 1.75 s.
    run(1.35);
    EXPECT_NEAR(img->fadeAlpha(), 1.0f, 0.03f);
    run(0.4);
    EXPECT_NEAR(img->fadeAlpha(), 0.5f, 0.1f);
}

// The time scale is 0 throughout, so the press must work in unscaled time. Pressing shrinks the
// button to 0.9 within 0.1 s and it stays there while held, without growing back or shrinking
// further.
TEST_F(Motion, ButtonAnimationShrinksWhileHeldAndSnapsBackAtRelease) {
    auto* ba = buttons[0]->add<ButtonAnimation>();
    page->setActive(true);
    e.time().setTimeScale(0);
    ba->onPointerDown();
    run(0.1);
    EXPECT_NEAR(sx(0), 0.9f, 1e-3);
    run(1.9);
    EXPECT_NEAR(sx(0), 0.9f, 1e-3) << "held for 2 s";
    ba->onPointerUp();
    e.frame(kDt);
    EXPECT_EQ(sx(0), 1.0f) << "restored in the frame of the release";
    // A quick tap: released before the shrink finished, it does not shrink on afterwards.
    ba->onPointerDown();
    e.frame(kDt);
    ba->onPointerUp();
    e.frame(kDt);
    // Twice as long as the shrink takes, so one left running after the tap would have brought the
    // button to 0.9 by now.
    run(0.2);
    EXPECT_EQ(sx(0), 1.0f);
    // Hidden while held: back unpressed and full size.
    ba->onPointerDown();
    run(0.2);
    // No release is sent in this case, so hiding alone has to clear the pressed state and restore
    // the size. Otherwise the button would come back small and still held.
    page->setActive(false);
    EXPECT_EQ(sx(0), 1.0f);
    EXPECT_FALSE(ba->_pressed);
}

}  // namespace
