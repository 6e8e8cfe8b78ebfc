#pragma once
// The root of an interface: lays its subtree out in design units (1280 x 720 reference) and draws it
// over every camera. The design is scaled to the window by matching its height (match = 1, the
// default: 720 units always span the window's height and the width in units follows the aspect
// ratio), its width (match = 0), or a blend in between (logarithmic, as phone interfaces do).
#include <glm/vec2.hpp>

#include "engine/render/Drawable.h"

namespace eng {

class Canvas : public ScreenOverlay {
    ENGINE_BEHAVIOUR(Canvas)
public:
    glm::vec2 referenceSize{1280.0f, 720.0f};
    /// 1: match the height; 0: match the width.
    float match = 1.0f;
    /// Fit the whole reference rectangle on any screen shape (overrides `match`): the tighter of width
    /// and height decides the scale and the other side gets more design units, so elements anchored to
    /// an edge keep their distance from it and nothing laid out inside 1280 x 720 is cut off or piled up.
    bool expand = false;

    /// Screen pixels per design unit for the current screen size.
    float scale() const;
    /// The canvas's size in design units (its root rectangle).
    glm::vec2 size() const;
    /// Design units (origin bottom-left, y up) to screen pixels (origin top-left, y down), and back.
    glm::vec2 toScreen(glm::vec2 canvasPoint) const;
    glm::vec2 fromScreen(glm::vec2 screenPoint) const;

    void drawOverlay(DrawContext& dc) override;
    void inspect(Inspector& in) override;

    /// Active canvases, front-most first (the order hit tests use).
    static std::vector<Canvas*> frontToBack();
};

}  // namespace eng
