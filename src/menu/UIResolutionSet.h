#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "menu/ObjectCustom.h"

/// Moves, turns or scales listed interface objects for screens whose aspect ratio differs from the
/// design ratio, by the process-wide multiplier M = current ratio / design ratio (each rounded to three
/// decimals). Works with an orthographic interface camera only.
///
/// A desktop window can change shape while a scene runs: the adjustments are then made again from the
/// objects' design values (recorded before the first adjustment), as if the scene had started on the
/// new screen, and the scene's `adjustToScreen` objects follow. An adjustment never compounds.
class UIResolutionSet : public eng::Behaviour {
    ENGINE_BEHAVIOUR(UIResolutionSet)
public:
    eng::Handle<eng::Camera> UICamera;
    glm::vec2 DefaultRes{1280, 720};
    std::vector<ObjectCustom> UIObjects;
    float screenHeight = 0;
    float screenWidth = 0;
    float currentAspectRatio = 0;
    float defaultAspectRatio = 0;
    static inline float Multiplier = 0;
    static inline bool isDefaultResolution = false;

    void onCreate() override;
    /// Notices a change of the screen's shape and adjusts again.
    void onFrame() override;

    void checkResolution(ObjectCustom& entry);
    void checkPosition(ObjectCustom& entry);
    void checkRotation(ObjectCustom& entry);
    void checkScale(ObjectCustom& entry);
    void checkPosition(ObjectCustom& entry, Direction d);
    void checkRotation(ObjectCustom& entry, Direction d);
    void checkScale(ObjectCustom& entry, Direction d);

    /// (x M, y M, z).
    static glm::vec3 checkScale(const glm::vec3& v);
    static float newScaleValue(float v);
    static float newPosX(float v);
    static glm::vec3 checkPosition(const glm::vec3& v) { return v; }

    /// Rounds to three decimals in single precision, halves to even.
    static float round3(float v);
    /// v M, then the weight: a + (-1 / M) (w a), in this order and in single precision.
    static float adjusted(float v, float w);

    void inspect(eng::Inspector& in) override;
    static void describe(eng::TypeBuilder<UIResolutionSet>& t);

private:
    /// The creation steps; false (with the diagnostic line) when there is no usable camera.
    bool measure();
    void applyAll();
    void restoreDesign();
    void adjust(ObjectCustom& entry, Direction d);
    void oneComponent(ObjectCustom& entry, Direction d, TransformProperty p);

    struct Design {
        eng::Handle<eng::SceneObject> object;
        TransformProperty property;
        glm::vec3 value;
    };
    std::vector<Design> design_;
    bool adjusted_ = false;
};
