#include "bike/ControlKeys.h"
#include "bike/IngameButtonEffect.h"
#include "bike/JoyStickTest.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "game/art/RaceHud.h"
#include "menu/UIResolutionSet.h"
#include "scenes/race/GameScene.h"

namespace scenes {

void registerRaceTemplates() {
    auto& e = eng::engine();
    e.resources().registerTemplate("UICamera(Controls)", [&e](eng::SceneObject& root) {
        auto* rig = art::buildControlsRig(e.world(), &root, "ControlsCamera");
        // Other screen shapes: the outer buttons move with the screen's width and the inner ones a little
        // less, so that on 4:3 the pairs do not touch and on 2.17:1 they stay within reach of the corners.
        auto* fit = rig->add<UIResolutionSet>();
        fit->UICamera = rig->get<eng::Camera>();
        for (size_t i = 0; i < rig->childCount(); ++i) {
            auto* button = rig->child(i);
            const bool outer = button->name == "LeftLean" || button->name == "ForwardInput";
            fit->UIObjects.push_back({button, TransformProperty::POSITION, Direction::X, outer ? 0.0f : 0.1f});
        }
        for (size_t i = 0; i < rig->childCount(); ++i) {
            auto* button = rig->child(i);
            auto* c = button->add<eng::BoxCollider3D>();
            c->size = {2.6f, 2.6f, 1.0f};
            // The pedals grow while held; the lean buttons are pushed in.
            if (button->name == "ForwardInput" || button->name == "BackwardInput")
                button->add<JoyStickTest>();
            else
                button->add<IngameButtonEffect>();
        }
        // Desktop keys press the same buttons, with the same feedback.
        rig->add<ControlKeys>();
    });
}

}  // namespace scenes
