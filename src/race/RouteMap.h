#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

/// The route bar of the race interface: one marker per racer slides from the start mark to the finish
/// mark as its racer closes in on the finish object. It scales the player's marker by the player's
/// start distance and every computer rider's marker by one rider's start distance.
class RouteMap : public eng::Behaviour {
    ENGINE_BEHAVIOUR(RouteMap)
public:
    eng::Handle<eng::SceneObject> Bar_Player_Car;
    eng::Handle<eng::SceneObject> GameFinish;
    eng::Handle<eng::SceneObject> Bar_Finish;
    eng::Handle<eng::SceneObject> Bar_Start;
    float Aicar_1_TotalDis = 0;
    float Player_TotalDis = 0;
    std::vector<eng::Handle<eng::SceneObject>> Bar_AI_car_1;

    void onFirstFrame() override;
    void onFrame() override;

    /// Shows a marker per computer rider, finds the player's marker and the finish object by name when
    /// unset, and measures the start distances. Meant to run once the starting grid exists.
    void init();
    /// The straight-line distance between two objects' world positions, all three axes.
    static float CheckDistance(const eng::SceneObject& startposi, const eng::SceneObject& Finishposi);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<RouteMap>& t) { t.op("init", &RouteMap::init); }

private:
    void placeMarker(eng::SceneObject& marker, const eng::SceneObject& racer, float totalDistance, float sx, float fx);
};
