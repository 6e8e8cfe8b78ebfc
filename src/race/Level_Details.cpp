#include "race/Level_Details.h"

#include "race/GameManager.h"
#include "race/LevelData.h"

void Level_Details::onFirstFrame() {
    auto* gm = GameManager::_instance.get();
    if (!GameManager::_instance.exists()) return;
    auto show = [](eng::Handle<eng::SceneObject>& h, bool on) {
        if (auto* o = h.get()) o->setActive(on);
    };
    show(gm->desertTheme, theme == Theme::desert);
    show(gm->greenTheme, theme == Theme::jungle);
    show(gm->snowTheme, theme == Theme::snow);
    // The falling snow is switched on for snow levels and never off here.
    if (theme == Theme::snow) show(gm->snowParticleEffect, true);
}

void Level_Details::inspect(eng::Inspector& in) {
    in("finishPoint", finishPoint);
    in("theme", theme);
    in("fieldPace", fieldPace);
    // No longer than the longest level a file may hold, with its run-up, run-out and walls: a script
    // cannot make the scenery build a track's worth of hills it never shows.
    in("trackEnd", trackEnd, {0, LevelData::kMaxTrackLength + 1000});
}

namespace {
// Registered at load time: scripts reach its process-wide fields before any object carries it.
[[maybe_unused]] const bool kRegistered = (eng::ensureType<Level_Details>(), true);
}  // namespace
