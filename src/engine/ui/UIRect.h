#pragma once
// The rectangle of an interface element. Its object's local position is the offset, in design units
// (y up), of its pivot from its anchor point on the parent's rectangle; the object's local rotation
// (about z) and scale apply around the pivot. Objects without a UIRect under a canvas act as a
// zero-sized rectangle anchored at the parent's centre.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

class Canvas;
class SceneObject;

class UIRect : public Behaviour {
    ENGINE_BEHAVIOUR(UIRect)
public:
    glm::vec2 size{100.0f, 100.0f};
    /// 0..1 within the own rectangle: the point that sits at the position (0.5, 0.5: the centre).
    glm::vec2 pivot{0.5f, 0.5f};
    /// 0..1 within the parent's rectangle: where the position is measured from.
    glm::vec2 anchor{0.5f, 0.5f};
    /// Takes the parent's size (full-screen panels); size is then ignored.
    bool fillParent = false;

    void inspect(Inspector& in) override;
};

/// Layout facts of one element, in design units of its canvas.
struct UIPlacement {
    Canvas* canvas = nullptr;
    /// Element-local coordinates (origin at the pivot) to canvas units.
    glm::mat3 toCanvas{1.0f};
    /// The element's rectangle in its local coordinates.
    glm::vec2 min{0.0f}, max{0.0f};
    bool valid() const { return canvas != nullptr; }
};

/// One step of layout: an element's local-to-canvas matrix with its rectangle's size and pivot.
struct UIFrame {
    glm::mat3 m{1.0f};
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f};
    glm::vec2 min() const { return -pivot * size; }
    glm::vec2 max() const { return min() + size; }
};
/// The frame of a canvas's root rectangle.
UIFrame canvasFrame(const Canvas& c);
/// The frame of `o` inside its parent's frame.
UIFrame childFrame(const UIFrame& parent, const SceneObject& o);
/// The same with the object's rectangle already found (`rect`: o.get<UIRect>(), null without one).
UIFrame childFrame(const UIFrame& parent, const SceneObject& o, const UIRect* rect);

/// Computes the placement of an object under a canvas; invalid when there is no canvas above it.
UIPlacement placeElement(const SceneObject& o);
/// Whether a screen point (pixels, top-left origin) lies inside the element's rectangle.
bool elementContainsScreenPoint(const SceneObject& o, glm::vec2 screen);
/// The element's centre in screen pixels (for taps and tests); (-1, -1) when not under a canvas.
glm::vec2 elementScreenCenter(const SceneObject& o);

}  // namespace eng
