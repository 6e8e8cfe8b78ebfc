/*
 * Poses a race without physics and renders it headless to PNG files. The scene builder fills a
 * world with backdrop, ground, bikes, camera and interface, taking the height of the track, gates,
 * arch and bikes from one ground function so that they agree. The writer builds one such scene per
 * theme in a new engine, fills the interface with sample text, runs some frames and saves the
 * picture, then does the bike sheet and the icons. The first picture that cannot be written ends
 * the run with the error set, and files already saved stay.
 */
#include "game/art/Showcase.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/Effects.h"
#include "game/art/Icons.h"
#include "game/art/Painter.h"
#include "game/art/TrackProps.h"

namespace art {

float showcaseGround(float x) {
    float y = 1.2f * std::sin(x * 0.09f) + 0.6f * std::sin(x * 0.23f + 1.0f);
    if (x > 14 && x < 22) y += (x - 14) * 0.45f;  // a kicker
    // Starts at the 3.6 the kicker has climbed by x = 22 (8 * 0.45) and is back to 0 at x = 24, so
    // the line has no step at either end.
    if (x >= 22 && x < 24) y += 3.6f - (x - 22) * 1.8f;
    return y;
}

ShowcaseRace buildShowcaseRace(eng::World& w, ThemeKind theme, int playerBike, int racers) {
    ShowcaseRace S;
    eng::SceneObject* level = w.create("Level");
    buildBackdrop(*level, theme, -60, 260);
    std::vector<glm::vec2> surface;
    // Whole-number steps are exact in float, so the last point falls on 240 and the line has 281
    // points. The backdrop reaches 20 further on both sides.
    for (float x = -40; x <= 240; x += 1.0f) surface.emplace_back(x, showcaseGround(x));
    buildTerrain(*level, theme, surface, -30);
    buildFinishArch(*level, {30, showcaseGround(30)});
    applyThemeFog(theme);

    // At least one bike must exist, because the player is taken from the front of the list below.
    racers = std::clamp(racers, 1, 6);
    for (int k = 0; k < racers; ++k) {
        // Rivals take the looks after the player's and wrap round: with ten bikes and playerBike
        // 6, six racers get 6, 7, 8, 9, 0, 1.
        int look = k == 0 ? playerBike : (playerBike + k) % kBikeCount;
        // Lanes lie 2 apart in depth, so six racers fill 0 to 10, the range the scenery depths in
        // Themes.h are laid out for.
        float z = 2.0f * float(k);
        float x = k == 0 ? 2.0f : 2.0f + 2.2f * float(k);
        eng::SceneObject* root = w.create(k == 0 ? "PlayerBike" : "AiBike" + std::to_string(k));
        BikeGeometry g = bikeGeometry(look);
        // Solves for the root height that puts the bottom of the front wheel on the ground line:
        // root + frontAxle.y - wheelRadius equals the ground at x, before the slope turn is
        // applied.
        root->setPosition({x, showcaseGround(x) + g.wheelRadius - g.frontAxle.y, z});
        // Central difference over 1.4 units around x, turned from radians to degrees for the Euler
        // angles.
        float slope = std::atan2(showcaseGround(x + 0.7f) - showcaseGround(x - 0.7f), 1.4f) * 57.29578f;
        root->setLocalEulerAngles({0, 0, slope});
        BikeParts parts = buildBike(*root, look);
        if (k % 2 == 0) parts.dirtSpray->setActive(true);
        buildStartGate(*level, {-0.6f, showcaseGround(-0.6f)}, z);
        S.bikes.push_back(root);
    }
    S.playerBike = S.bikes.front();
    if (theme == ThemeKind::Snow) buildSnowfall(*level, {8, 9}, {18, 1});

    eng::SceneObject* cam = w.create("MainCamera");
    cam->tag = "MainCamera";
    glm::vec3 p = S.playerBike->position();
    cam->setPosition({p.x + 3.0f, p.y + 1.6f, -8.0f});
    auto* c = cam->add<eng::Camera>();
    c->fieldOfView = 60;
    c->nearClip = 0.3f;
    c->farClip = 400;
    S.camera = cam;

    eng::SceneObject* canvas = w.create("Canvas");
    canvas->add<eng::Canvas>();
    S.hud = buildRaceHud(*canvas, makeIconSet());
    S.controls = buildControlsRig(w);
    return S;
}

namespace {
bool shot(eng::Renderer& r, const std::string& path, std::string& error) {
    if (r.screenshot(path)) return true;
    error = "cannot write " + path;
    return false;
}
}  // namespace

bool writeShowcase(const std::string& folder, std::string& error) {
    std::filesystem::create_directories(folder);
    const char* names[3] = {"race_desert.png", "race_jungle.png", "race_snow.png"};
    // The index doubles as the ThemeKind value, so the file names must stay in enum order. The
    // player's bike becomes 0, 3 and 6 in turn.
    for (int t = 0; t < 3; ++t) {
        auto renderer = eng::Renderer::createHeadless(1280, 720);
        eng::Engine e;
        e.addModule(renderer.get());
        ShowcaseRace S = buildShowcaseRace(e.world(), ThemeKind(t), t * 3, 6);
        const char* names6[6] = {"Varok", "teluk", "zorvik", "brisco", "pelko", "wendrup"};
        // names6 holds six entries, so this loop relies on the interface having no more than six
        // slots.
        for (size_t j = 0; j < S.hud.slots.size(); ++j) {
            S.hud.slots[j]->setActive(true);
            S.hud.rankTexts[j]->text = std::to_string(j + 1) + " . " + names6[j];
        }
        S.hud.slots[0]->get<eng::Image>()->color = eng::Color::bytes(8, 100, 0);
        S.hud.stuntButton->object().setActive(true);
        S.hud.countdownText->text = t == 0 ? "3" : t == 1 ? "GO" : "1";
        // The five rivals are markers 0 to 4 but distance texts 1 to 5, since text 0 is the
        // player's. Their markers run from -210 to -50.
        for (int k = 0; k < 5; ++k) {
            S.hud.aiMarkers[size_t(k)]->setActive(true);
            S.hud.aiMarkers[size_t(k)]->setLocalPosition({-250.0f + 40.0f * float(k + 1), 0, 0});
            S.hud.distanceTexts[size_t(k + 1)]->text = std::string(names6[k + 1]) + " : " + std::to_string(240 - 7 * k);
        }
        S.hud.playerMarker->setLocalPosition({-120, 0, 0});
        S.hud.distanceTexts[0]->text = "Varok : 236";
        if (t == 1) buildExplosion(*S.bikes[3], {0, 0.3f});
        // 45 steps of 1/60 s move the scene on by 0.75 s before the picture is taken.
        for (int i = 0; i < 45; ++i) e.frame(1.0 / 60.0);
        if (!shot(*renderer, folder + "/" + names[t], error)) return false;
        if (t == 0) {
            // Shown only after the desert picture is saved, so that one stays free of the help
            // panel.
            S.hud.helpImg->setActive(true);
            if (!shot(*renderer, folder + "/help.png", error)) return false;
        }
        e.removeModule(renderer.get());
    }
    // The ten bikes side by side, and the icons.
    {
        auto renderer = eng::Renderer::createHeadless(1280, 720);
        eng::Engine e;
        e.addModule(renderer.get());
        eng::SceneObject* cam = e.world().create("MainCamera");
        cam->tag = "MainCamera";
        cam->setPosition({0, 0, -10});
        auto* c = cam->add<eng::Camera>();
        c->orthographic = true;
        c->orthographicSize = 6.6f;
        c->background = hex(0xE9EEF3);
        for (int i = 0; i < kBikeCount; ++i) {
            eng::SceneObject* root = e.world().create("Bike" + std::to_string(i));
            // Two rows of five: i = 0 and i = 5 both start at x = -9.2, and i = 4 and i = 9 end at
            // 9.2.
            root->setPosition({-9.2f + float(i % 5) * 4.6f, i < 5 ? 2.6f : -3.2f, 0});
            root->setLocalScale({1.6f, 1.6f, 1});
            buildBike(*root, i);
        }
        e.frame(1.0 / 60.0);
        if (!shot(*renderer, folder + "/bikes.png", error)) return false;
        e.removeModule(renderer.get());
    }
    return writeIconPngs(folder + "/icons", error);
}

}  // namespace art
