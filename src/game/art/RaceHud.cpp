/*
 * Builds the race's on-screen parts and hands back pointers to the ones that change during a race:
 * rank rows, route bar markers, distance texts, stunt button, countdown, reset notice and help
 * page. Several start inactive, and nothing here switches them on. The help texts take the key and
 * pad bindings at the moment of building. The riding controls are separate: buildControlsRig makes
 * them as sprites in the world, drawn by a camera and layer of their own, with the same glyphs and
 * colours as the help page.
 */
#include "game/art/RaceHud.h"

#include "bike/KeyBindings.h"
#include "bike/PadBindings.h"
#include "game/art/UiParts.h"

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/art/Painter.h"
#include "game/art/UiSprites.h"

namespace art {

using eng::Color;

namespace {
// Indexed by the AI marker loop in buildRaceHud, which makes five markers; a longer loop needs
// more colours here.
const unsigned kMarkerColours[5] = {0xE63946, 0xF77F00, 0xFCBF49, 0x52B788, 0x2A9D8F};
}  // namespace

RaceHudParts buildRaceHud(eng::SceneObject& canvas, const std::vector<eng::SpriteRef>& icons) {
    RaceHudParts H;
    const int R = 14;
    eng::SpriteRef panel = panelSprite(R);
    float border = panelBorder(R);

    // Rank board: six rows down the top-left corner. Moved right for six racers (by the race set-up), its
    // rows still end left of the route bar's start flag: kRowWidth and the bar's span are made for that.
    constexpr float kRowWidth = 230;
    H.slotsParent = element(canvas, "RankBoard", {16, -16}, {kRowWidth, 6 * 40}, {0, 1}, {0, 1});
    for (int j = 0; j < 6; ++j) {
        // Rows are 34 tall at a step of 40, which leaves gaps of 6; the board's top-left anchor
        // makes downward offsets negative.
        eng::SceneObject* row =
            element(*H.slotsParent, "Slot" + std::to_string(j), {0, -float(j) * 40}, {kRowWidth, 34}, {0, 1}, {0, 1});
        image(*row, panel, Color(0, 0, 0, 1), border);
        eng::SceneObject* label = element(*row, "RankText", {46, 0}, {kRowWidth - 54, 34}, {0, 0.5f}, {0, 0.5f});
        H.rankTexts.push_back(
            art::label(*label, std::to_string(j + 1) + " . ", 19, Color(1, 1, 1, 1), eng::TextAlign::MiddleLeft));
        eng::SceneObject* icon = element(*row, "RankIcon", {20, 0}, {30, 30}, {0, 0.5f});
        // The icons repeat when there are fewer than six: with four, row 5 takes icon 1. The empty
        // test must come first, as a remainder by zero is undefined.
        H.rankIcons.push_back(
            image(*icon, icons.empty() ? nullptr : icons[size_t(j) % icons.size()], Color(1, 1, 1, 1)));
        // All six rows are built and listed, but just the first two start visible; more racers
        // means activating rows, not creating them.
        if (j >= 2) row->setActive(false);
        H.slots.push_back(row);
    }

    // Top bar: the route bar across the top centre and the distance labels under it.
    // Its start flag (centre at -kFlagX) stays right of the six-racer board (local x 134, 230 wide), which
    // ends 276 units left of the centre.
    constexpr float kFlagX = 222;
    H.topBar = element(canvas, "TopBar", {0, -40}, {2 * kFlagX + 46, 60}, {0.5f, 1});
    H.routeBar = element(*H.topBar, "RouteBar", {0, 0}, {2 * kFlagX + 46, 60});
    // The track spans 2 * 222 - 4 = 440 units, so its ends fall 2 units short of the flags'
    // centres; the fill inside is 432 long, 4 units in from each end.
    eng::SceneObject* track = element(*H.routeBar, "BarTrack", {0, 0}, {2 * kFlagX - 4, 16});
    image(*track, panel, Color(0, 0, 0, 0.45f), 8);
    eng::SceneObject* fill = element(*track, "BarInner", {0, 0}, {2 * kFlagX - 12, 8});
    image(*fill, panel, Color(1, 1, 1, 0.85f), 4);
    H.barStart = element(*H.routeBar, "Bar_Start", {-kFlagX, 14}, {40, 40});
    image(*H.barStart, flagSprite(false), Color(1, 1, 1, 1))->raycastTarget = false;
    H.barFinish = element(*H.routeBar, "Bar_Finish", {kFlagX, 14}, {40, 40});
    image(*H.barFinish, flagSprite(true), Color(1, 1, 1, 1))->raycastTarget = false;
    // Markers share the bar's frame so world x along the bar is what the route map computes with.
    for (int k = 0; k < 5; ++k) {
        // These start hidden at the start flag's x. The player's marker is created after them at
        // the same x, larger and visible from the start.
        eng::SceneObject* m = element(*H.routeBar, "Bar_AI_car_" + std::to_string(k + 1), {-kFlagX, 0}, {22, 22});
        image(*m, markerSprite(hex(kMarkerColours[k])), Color(1, 1, 1, 1))->raycastTarget = false;
        m->setActive(false);
        H.aiMarkers.push_back(m);
    }
    H.playerMarker = element(*H.routeBar, "Player_Car_Map", {-kFlagX, 0}, {30, 30});
    image(*H.playerMarker, markerSprite(hex(0xFFD60A)), Color(1, 1, 1, 1))->raycastTarget = false;

    // Distance labels, top right.
    eng::SceneObject* dist = element(canvas, "DistanceLabels", {-16, -16}, {230, 6 * 26}, {1, 1}, {1, 1});
    image(*dist, panel, Color(0, 0, 0, 0.35f), border);
    for (int k = 0; k < 6; ++k) {
        // Six rows of 24 begin 6 below the panel's top and end at 150, leaving the same 6 at the
        // bottom of its 156.
        eng::SceneObject* l =
            element(*dist, "Distance" + std::to_string(k), {-12, -6 - float(k) * 24}, {210, 24}, {1, 1}, {1, 1});
        H.distanceTexts.push_back(art::label(*l, k == 0 ? "You : 0" : "", 16,
                                             k == 0 ? hex(0xFFD60A) : Color(1, 1, 1, 1), eng::TextAlign::MiddleRight,
                                             k == 0));
    }

    // Stunt button, above the right-hand controls.
    eng::SceneObject* stunt = element(canvas, "StuntButton", {-120, 330}, {130, 130}, {1, 0});
    image(*stunt, roundButtonSprite(Glyph::Star, hex(0xF77F00)), Color(1, 1, 1, 1));
    eng::SceneObject* stuntLabel = element(*stunt, "Label", {0, -90}, {160, 26});
    art::label(*stuntLabel, "STUNT", 20, Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
    H.stuntButton = stunt->add<eng::Button>();
    // The ring is 150 wide round a 130 button, so its images ignore raycasts to keep it from
    // widening or blocking the pressed area.
    H.stuntRing = element(*stunt, "StuntRing", {0, 0}, {150, 150});
    eng::SceneObject* ringTrack = element(*H.stuntRing, "Track", {0, 0}, {150, 150});
    image(*ringTrack, ringSprite(), Color(0, 0, 0, 0.4f))->raycastTarget = false;
    eng::SceneObject* ringFill = element(*H.stuntRing, "Fill", {0, 0}, {150, 150});
    H.stuntRingFill = image(*ringFill, ringSprite(), hex(0xFFD60A));
    H.stuntRingFill->raycastTarget = false;
    H.stuntRingFill->fillMethod = eng::FillMethod::Radial;
    H.stuntRingFill->fillAmount = 0;
    H.stuntRing->setActive(false);
    stunt->setActive(false);

    // Countdown.
    H.countdownPopup = element(canvas, "RaceCountDownPopup", {0, 60}, {260, 200});
    eng::SceneObject* cd = element(*H.countdownPopup, "RaceCountDownTxt", {0, 0}, {260, 200});
    H.countdownText = art::label(*cd, "3", 120, Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
    H.countdownText->shadowColor = Color(0, 0, 0, 0.5f);
    H.countdownText->shadowOffset = {4, -4};

    // Resetting indicator.
    H.resettingImg = element(canvas, "ResettingImg", {0, 120}, {380, 84});
    image(*H.resettingImg, panel, Color(0.08f, 0.09f, 0.12f, 0.85f), border);
    eng::SceneObject* rg = element(*H.resettingImg, "Icon", {-140, 0}, {56, 56});
    image(*rg, glyphSprite(Glyph::Reset), hex(0xFFD60A));
    eng::SceneObject* rt = element(*H.resettingImg, "Label", {30, 0}, {280, 60});
    art::label(*rt, "RESETTING...", 30, Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
    H.resettingImg->setActive(false);

    // Help picture: the four controls with the keys and pad buttons that work them on a desktop, the
    // stunt and the booster, and a continue button that Enter or Space also presses.
    H.helpImg = element(canvas, "HelpImg", {0, 0}, {0, 0});
    // fillParent stretches the veil over the canvas, which is why the size given above is 0 x 0.
    H.helpImg->get<eng::UIRect>()->fillParent = true;
    image(*H.helpImg, nullptr, Color(0, 0, 0, 0.6f));
    eng::SceneObject* card = element(*H.helpImg, "Card", {0, 10}, {900, 600});
    image(*card, panel, hex(0xF8F9FA), border);
    eng::SceneObject* title = element(*card, "Title", {0, 248}, {800, 60});
    art::label(*title, "HOW TO RIDE", 44, hex(0x212529), eng::TextAlign::MiddleCenter)->shadowColor = Color::clear();
    // The keys and buttons as the player has them bound now (KeyBindings, PadBindings).
    using Op = KeyBindings::Op;
    struct Help {
        Glyph g;
        unsigned colour;
        const char* label;
        Op op;
    };
    // Both helpers read the bindings now; `both` joins the keys, a comma and the pad buttons, for
    // the two sentences under the pictures.
    auto pad = [](Op op) { return "pad " + PadBindings::describeForPlayer(op); };
    auto both = [&pad](Op op) { return KeyBindings::describeForPlayer(op) + ", " + pad(op); };
    const Help items[4] = {{Glyph::RotateBack, 0x3A86FF, "LEAN BACK", Op::LeanBack},
                           {Glyph::RotateForward, 0x3A86FF, "LEAN FORWARD", Op::LeanForward},
                           {Glyph::ArrowLeft, 0xE63946, "BRAKE", Op::Brake},
                           {Glyph::ArrowRight, 0x52B788, "THROTTLE", Op::Throttle}};
    auto line = [&card](const std::string& name, glm::vec2 at, float width, const std::string& text, float size,
                        unsigned colour, bool bold) {
        // The box is 14 units taller than the text size, so a line of size 20 gets a height of 34.
        eng::SceneObject* o = element(*card, name, at, {width, size + 14});
        art::label(*o, text, size, hex(colour), eng::TextAlign::MiddleCenter, bold)->shadowColor = Color::clear();
    };
    for (int k = 0; k < 4; ++k) {
        // Centres fall at -315, -105, 105 and 315. A label 200 wide thus leaves 10 units to its
        // neighbour, and the outer ones reach 415 of the card's half width of 450.
        float x = -315.0f + float(k) * 210.0f;
        // These are pictures of the controls, not buttons: no eng::Button is added and raycasts
        // pass through.
        eng::SceneObject* b = element(*card, std::string("Help") + items[k].label, {x, 110}, {150, 150});
        image(*b, roundButtonSprite(items[k].g, hex(items[k].colour)), Color(1, 1, 1, 1))->raycastTarget = false;
        line(std::string("HelpLabel") + items[k].label, {x, 10}, 200, items[k].label, 22, 0x343A40, true);
        line(std::string("HelpKeys") + items[k].label, {x, -24}, 200, KeyBindings::describeForPlayer(items[k].op), 20,
             0x6C757D, false);
        line(std::string("HelpPad") + items[k].label, {x, -48}, 200, pad(items[k].op), 18, 0x6C757D, false);
    }
    line("Tip", {0, -88}, 820, "Tap STUNT in the air (" + both(Op::Stunt) + ") - land it before you touch down!", 20,
         0x6C757D, false);
    line("Booster", {0, -118}, 820,
         both(Op::Booster) + " fires the booster; " + both(Op::Restart) + " restarts the race", 20, 0x6C757D, false);
    eng::SceneObject* cont = element(*card, "ContinueButton", {0, -196}, {300, 76});
    image(*cont, panel, hex(0x52B788), border);
    eng::SceneObject* cl = element(*cont, "Label", {0, 0}, {300, 76});
    art::label(*cl, "CONTINUE", 32, Color(1, 1, 1, 1), eng::TextAlign::MiddleCenter);
    line("ContinueKeys", {0, -258}, 400, "or press Enter or Space", 18, 0x6C757D, false);
    // No handler is attached here; the caller gets the button in helpContinue, and the page stays
    // hidden until helpImg is activated.
    H.helpContinue = cont->add<eng::Button>();
    H.helpImg->setActive(false);
    return H;
}

eng::SceneObject* buildControlsRig(eng::World& w, eng::SceneObject* parent, const char* name) {
    eng::SceneObject* rig = w.create(name, parent);
    rig->layer = kControlsLayer;
    rig->setPosition({0, -500, -10});  // far from the race so nothing else is in its view
    auto* cam = rig->add<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->depth = 1;
    // Clearing would wipe what was drawn before, and these buttons are meant to lie over the race.
    cam->clearBackground = false;
    // The mask has the one bit of kControlsLayer, so this camera draws nothing else. Each button
    // sets that layer itself below; without it the button would not be seen.
    cam->cullingMask = 1u << kControlsLayer;
    struct B {
        const char* name;
        Glyph g;
        unsigned colour;
        float x;
    };
    const B buttons[4] = {{"LeftLean", Glyph::RotateBack, 0x3A86FF, -7.3f},
                          {"RightLean", Glyph::RotateForward, 0x3A86FF, -4.7f},
                          {"BackwardInput", Glyph::ArrowLeft, 0xE63946, 4.7f},
                          {"ForwardInput", Glyph::ArrowRight, 0x52B788, 7.3f}};
    for (const auto& b : buttons) {
        eng::SceneObject* o = w.create(b.name, rig);
        o->layer = kControlsLayer;
        // The local z of 10 cancels the rig's -10, which puts the buttons 10 units in front of the
        // camera.
        o->setLocalPosition({b.x, -3.3f, 10});
        o->setLocalScale({0.8f, 0.8f, 1});
        auto* s = o->add<eng::SpriteRenderer>();
        s->sprite = roundButtonSprite(b.g, hex(b.colour));
        // At scale 0.8 a button is 2.6 * 0.8 = 2.08 units wide; the centres of a pair are 2.6
        // apart (4.7 and 7.3), which leaves a gap of 0.52.
        s->size = {2.6f, 2.6f};
        s->fogged = false;
    }
    return rig;
}

}  // namespace art
