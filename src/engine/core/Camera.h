#pragma once
// A camera: perspective or orthographic, looking along its forward axis (+z with no rotation; the
// world is left-handed: x right, y up, z into the screen). Converts between world points and screen
// points (pixels, origin top-left, y down) and makes rays through screen points.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

/// Normalised viewport rectangle (0..1 of the screen, origin top-left).
struct ViewportRect {
    float x = 0, y = 0, w = 1, h = 1;
    void inspect(Inspector& in) {
        in("x", x);
        in("y", y);
        in("w", w);
        in("h", h);
    }
};

/// A camera's mapping from world points to screen pixels as it stands at one moment: the matrices
/// are made once for many points (worldToScreenPoint makes them for each point).
struct ScreenProjection {
    glm::mat4 view{1.0f}, projection{1.0f};
    bool orthographic = false;
    float x = 0, y = 0, w = 0, h = 0;  // the viewport in pixels
    /// Screen pixels of a world point; z is the distance along the view axis (negative: behind).
    glm::vec3 toScreen(const glm::vec3& world) const;
};

class Camera : public Behaviour {
    ENGINE_BEHAVIOUR(Camera)
public:
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    /// On a viewport narrower than this width / height, the view grows taller so that it shows as much
    /// width as at this ratio (orthographicSize and fieldOfView then hold at this ratio and wider).
    /// 0: the view's height is the same on every shape.
    float keepWidthBelowAspect = 0.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0.0f;
    ViewportRect viewport;
    bool clearBackground = true;
    Color background = Color::bytes(120, 180, 230);
    /// Bit i set: objects on layer i are drawn (and can be hit through this camera).
    unsigned cullingMask = 0xffffffffu;

    /// Width / height of the camera's viewport on the screen.
    float aspect() const;
    /// Half the view's height in world units as drawn (orthographic): orthographicSize, grown on a
    /// viewport narrower than keepWidthBelowAspect.
    float shownOrthographicSize() const { return orthographicSize * heightGrowth(); }
    /// The tangent of half the vertical field of view as drawn (perspective), grown likewise.
    float shownTanHalfFov() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    /// Screen pixels of a world point; z is the distance along the view axis (negative: behind).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    /// The mapping worldToScreenPoint applies, fixed as the camera and the screen are now.
    ScreenProjection screenProjection() const;
    /// The world point at screen pixel (x, y) and view depth z.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    /// The ray from the camera through a screen pixel (orthographic: parallel to the view axis).
    Ray screenPointToRay(const glm::vec2& screen) const;
    bool sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    /// Active, enabled cameras in drawing order (by depth, then creation order).
    static std::vector<Camera*> allActive();
    /// The list allActive filters, of every engine: for World::validate.
    static const std::vector<Camera*>& listedActive();
    /// The camera tagged "MainCamera", else the first active one; nullptr if none.
    static Camera* main();

    void onActivate() override;
    void onDeactivate() override;
    void inspect(Inspector& in) override;

private:
    float heightGrowth() const;
    uint64_t activation_ = 0;  // order of activation, for cameras of equal depth
};

}  // namespace eng
