#pragma once
// Text standing in the world (name plates above bikes), facing the camera's view plane.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/DrawTypes.h"
#include "engine/render/Drawable.h"

namespace eng {

class Camera;
struct ScreenProjection;

class TextMesh3D : public Drawable {
    ENGINE_BEHAVIOUR(TextMesh3D)
public:
    std::string text;
    /// Height of one line in local units.
    float characterSize = 0.5f;
    Color color = Color::white();
    /// Point of the text block at the object's origin (0..1 from the bottom-left).
    glm::vec2 anchor{0.5f, 0.0f};
    bool bold = true;
    /// A dark copy offset down-right behind the text, for legibility on any background.
    bool shadow = true;

    /// Where `camera` shows the text: its screen rectangle, shadow included, laid out as it is drawn
    /// (full screen viewport). Nothing when it draws nothing there: no text, too small, or a corner
    /// behind the camera.
    std::optional<ScreenRect> screenRect(const Camera& camera) const;
    /// The same with the camera's projection made once by the caller, for laying out many texts.
    std::optional<ScreenRect> screenRect(const Camera& camera, const ScreenProjection& projection) const;

    void draw(DrawContext& dc) override;
    void inspect(Inspector& in) override;

private:
    /// The pixel size a line renders at when it is drawn `wantedPx` pixels high; 0 when it is not drawn.
    int renderPixels(float wantedPx) const;
    /// The size in local units of a line image of `linePixels` rendered at `px`.
    glm::vec2 blockSize(glm::ivec2 linePixels, int px) const;
    /// How far down-right the shadow sits, in local units.
    float shadowOffset() const { return characterSize * 0.06f; }
    /// The line's size in pixels at `px`: the last measure is kept here, as a plate laid out every
    /// frame asks again and again for the same text at the same size.
    glm::ivec2 measureLine(int px) const;

    mutable std::string measuredText_;
    mutable int measuredPx_ = 0;
    mutable bool measuredBold_ = false;
    mutable glm::ivec2 measured_{0, 0};
};

}  // namespace eng
