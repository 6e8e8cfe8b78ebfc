#include "bike/IngameButtonEffect.h"
#include "bike/JoyStickTest.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "game/art/RaceHud.h"
#include "scenes/race/GameScene.h"

namespace scenes {

void registerRaceTemplates() {
    auto& e = eng::engine();
    e.resources().registerTemplate("UICamera(Controls)", [&e](eng::SceneObject& root) {
        auto* rig = art::buildControlsRig(e.world(), &root, "ControlsCamera");
        for (size_t i = 0; i < rig->childCount(); ++i) {
            auto* button = rig->child(i);
            auto* c = button->add<eng::BoxCollider3D>();
            c->size = {2.6f, 2.6f, 1.0f};
            // The pedals grow while held; the lean buttons are pushed in.
            if (button->name == "ForwardInput" || button->name == "BackwardInput") button->add<JoyStickTest>();
            else button->add<IngameButtonEffect>();
        }
    });
}

}  // namespace scenes
