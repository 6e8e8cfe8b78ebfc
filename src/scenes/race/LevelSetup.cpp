#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/TerrainCollider2D.h"
#include "engine/render/ScrollingTexture.h"
#include "game/art/Effects.h"
#include "game/art/Painter.h"
#include "game/art/Themes.h"
#include "game/art/TrackProps.h"
#include "race/GameManager.h"
#include "race/LevelCompleteTrigger.h"
#include "race/Level_Details.h"
#include "race/MaterialOffset.h"
#include "scenes/race/BuildOnFirstActivation.h"
#include "scenes/race/RaceBuild.h"

namespace scenes::race {

namespace {

constexpr float kTerrainDepth = 30;  // how far the ground reaches below the lowest surface point

// A yellow chevron on dark ground, one repeat of the finish ribbon.
eng::SpriteRef chevronSprite() {
    static eng::SpriteRef sprite = art::Painter::later(
        32, 32, "finish_chevron",
        [](art::Painter& p) {
            p.fill(art::Painter::roundRect({0, 0}, {32, 32}, 0), art::hex(0x212529));
            p.fill(art::Painter::polygon({{6, 4}, {16, 4}, {28, 16}, {16, 28}, {6, 28}, {18, 16}}), art::hex(0xFFD60A));
        },
        32.0f);
    return sprite;
}

// `longest` grows to the level's end.
eng::SceneObject* buildLevel(eng::World& w, eng::SceneObject& parent, const LevelData& data, float& longest) {
    auto* level = w.create("Level" + std::to_string(data.number), &parent);
    const TerrainProfile profile = buildProfile(data);
    longest = std::max(longest, profile.points.back().x);
    auto* ground = w.create("Ground", level);
    auto* terrain = ground->add<eng::TerrainCollider2D>();
    terrain->profile = profile.points;
    terrain->depth = kTerrainDepth;
    terrain->friction = 0.9f;
    ground->add<BuildOnFirstActivation>()->build = [theme = data.theme, profile](eng::SceneObject& o) {
        art::buildTerrain(o, art::ThemeKind(theme), profile.points, profile.lowestY - kTerrainDepth);
    };

    const float finishY = profile.heightAt(profile.finishX);
    auto* finish = w.create("FinishPoint", level);
    finish->setPosition({profile.finishX, finishY, 0});
    // The finish volume: every racer passes through it, on the ground or in the air.
    auto* line = w.create("FinishLine", level);
    line->setPosition({profile.finishX, finishY + 10, 0});
    auto* box = line->add<eng::BoxCollider2D>();
    box->size = {1.0f, 30.0f};
    box->isTrigger = true;
    auto* trigger = line->add<LevelCompleteTrigger>();
    // The finish view: a wide shot of the arch from a little before it.
    auto* view = w.create("FinishCamPos", level);
    view->setPosition({profile.finishX - 4.0f, finishY + 4.0f, -16.0f});
    trigger->finishCamPos = view;
    // What the route map measures to, found by name on the level being raced.
    auto* mapFinish = w.create("FinishCollider", level);
    mapFinish->setPosition({profile.finishX, finishY, 0});
    level->add<BuildOnFirstActivation>()->build =
        [at = glm::vec2(profile.finishX, finishY),
         finishTrigger = eng::Handle<LevelCompleteTrigger>(trigger)](eng::SceneObject& o) {
            art::buildFinishArch(o, at);
            for (float dx : {-3.5f, 3.5f}) {
                auto* burst = art::buildCelebration(o, {at.x + dx, at.y + 0.5f});
                burst->setActive(false);
                if (auto* t = finishTrigger.get()) t->particleEffs.push_back(burst);
            }
            // A ribbon under the arch's banner that runs toward the finish.
            auto* ribbon = eng::engine().world().create("FinishRibbon", &o);
            ribbon->setPosition({at.x, at.y + 5.2f, 13.4f});
            auto* strip = ribbon->add<eng::ScrollingTexture>();
            strip->sprite = chevronSprite();
            strip->origin = {-3.8f, -0.3f};
            strip->size = {7.6f, 0.6f};
            strip->tileSize = {0.6f, 0.6f};
            ribbon->add<MaterialOffset>()->scrollSpeed = -0.5f;
        };

    // Past the finish, where the finish view shows it and no race is decided on it.
    buildTrackPiece(*level, data.theme, {profile.finishX + 10.0f, finishY});

    auto* details = level->add<Level_Details>();
    details->finishPoint = finish;
    details->theme = Level_Details::Theme(data.theme);
    details->fieldPace = data.fieldPace;
    details->trackEnd = profile.points.back().x;
    level->setActive(false);
    return level;
}

}  // namespace

void buildLevels(RaceBuild& b) {
    auto& w = b.world;
    // Scenery of the three themes; the level's record switches its own on, and its scenery is built
    // then, as long as that level (a long level file in the list costs the others nothing). Without a
    // raced level (a script switching a theme on) it covers the longest.
    auto longest = std::make_shared<float>(0.0f);
    auto* scenery = w.create("Scenery");
    auto theme = [&](const char* name, art::ThemeKind kind) {
        auto* t = w.create(name, scenery);
        t->add<BuildOnFirstActivation>()->build = [kind, longest](eng::SceneObject& o) {
            float end = *longest;
            if (Level_Details::_instance.exists() && Level_Details::_instance->trackEnd > 0)
                end = Level_Details::_instance->trackEnd;
            art::buildBackdrop(o, kind, -120, end + 120);
        };
        t->setActive(false);
        return t;
    };
    b.gm.desertTheme = theme("DesertTheme", art::ThemeKind::Desert);
    b.gm.greenTheme = theme("JungleTheme", art::ThemeKind::Jungle);
    b.gm.snowTheme = theme("SnowTheme", art::ThemeKind::Snow);

    auto* levelRoot = w.create("Levels");
    for (auto& l : b.levels) {
        b.gm.levels.push_back(buildLevel(w, *levelRoot, l, *longest));
        b.gm.levelReward.push_back(l.reward);
    }
}

}  // namespace scenes::race
