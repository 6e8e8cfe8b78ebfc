/*
 * Turns straight-line distances to the finish into marker positions on a bar. A delayed init
 * stores the start distances, and onFrame then divides each racer's current distance by them. Both
 * stored values begin at zero, which onFrame treats as not measured, so no marker moves before
 * init has found the finish, a rider and the player's bike.
 */
#include "race/RouteMap.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

void RouteMap::onFirstFrame() {
    // The grid is built by a timed call after the level is chosen; measure once it stands.
    invoke(&RouteMap::init, 0.2);
}

float RouteMap::CheckDistance(const eng::SceneObject& startposi, const eng::SceneObject& Finishposi) {
    return glm::distance(startposi.position(), Finishposi.position());
}

void RouteMap::init() {
    auto* race = RaceManager::_instance.get();
    const bool haveRace = RaceManager::_instance.exists();
    // The shorter list sets the bound, so riders without a marker and markers without a rider are
    // passed over.
    if (haveRace)
        for (size_t k = 0; k < race->currentAiBikes.size() && k < Bar_AI_car_1.size(); ++k)
            if (auto* m = Bar_AI_car_1[k].get()) m->setActive(true);
    auto& world = eng::engine().world();
    if (!Bar_Player_Car)
        if (auto* o = world.find("Player_Car_Map")) Bar_Player_Car = o;
    if (!GameFinish)
        if (auto* o = world.find("FinishCollider")) GameFinish = o;
    auto* finish = GameFinish.get();
    if (!finish || !haveRace) return;
    // Each live rider overwrites the same field, so the last one's distance stays: riders at 300
    // and then 310 leave 310 as the scale for every rider's marker.
    for (auto& h : race->currentAiBikes)
        if (auto* rider = h.get()) Aicar_1_TotalDis = CheckDistance(*rider, *finish);
    if (GameManager::_instance.exists())
        if (auto* player = GameManager::_instance->currentPlayerBike.get())
            Player_TotalDis = CheckDistance(*player, *finish);
}

// Needs a live GameFinish and a nonzero totalDistance; onFrame checks both first. With marks at
// 100 and 500, a total of 200 and 50 still to go, x is 400 * 0.75 + 100 = 400. Only x changes.
void RouteMap::placeMarker(eng::SceneObject& marker, const eng::SceneObject& racer, float totalDistance, float sx,
                           float fx) {
    const float d = CheckDistance(racer, *GameFinish);
    glm::vec3 p = marker.position();
    marker.setPosition({(fx - sx) * (1.0f - d / totalDistance) + sx, p.y, p.z});
}

void RouteMap::onFrame() {
    auto* race = RaceManager::_instance.get();
    auto* gm = GameManager::_instance.get();
    auto* player = GameManager::_instance.exists() ? gm->currentPlayerBike.get() : nullptr;
    // In the one-racer mode no rider start distance is measured, so the map stands still.
    if (!GameFinish || !RaceManager::_instance.exists() || !player || Aicar_1_TotalDis <= 0 || Player_TotalDis <= 0 ||
        !race->isRaceStarted)
        return;
    auto* finishMark = Bar_Finish.get();
    auto* startMark = Bar_Start.get();
    if (!finishMark || !startMark) return;
    // Read again each frame, so the markers follow the bar if its marks move.
    const float fx = finishMark->position().x, sx = startMark->position().x;
    for (size_t k = 0; k < race->currentAiBikes.size() && k < Bar_AI_car_1.size(); ++k) {
        auto* rider = race->currentAiBikes[k].get();
        auto* marker = Bar_AI_car_1[k].get();
        if (rider && marker) placeMarker(*marker, *rider, Aicar_1_TotalDis, sx, fx);
    }
    if (auto* marker = Bar_Player_Car.get()) placeMarker(*marker, *player, Player_TotalDis, sx, fx);
}

void RouteMap::inspect(eng::Inspector& in) {
    in("Bar_Player_Car", Bar_Player_Car);
    in("GameFinish", GameFinish);
    in("Bar_Finish", Bar_Finish);
    in("Bar_Start", Bar_Start);
    in("Aicar_1_TotalDis", Aicar_1_TotalDis);
    in("Player_TotalDis", Player_TotalDis);
    in("Bar_AI_car_1", Bar_AI_car_1);
}
