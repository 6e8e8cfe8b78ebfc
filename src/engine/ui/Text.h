#pragma once
// An interface text in DejaVu Sans: lines broken at '\n' (no automatic wrapping), aligned inside the
// element's rectangle, with an optional drop shadow.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ENGINE_ENUM_NAMES(TextAlign, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                  "LowerLeft", "LowerCenter", "LowerRight")

class Text : public Graphic {
    ENGINE_BEHAVIOUR(Text)
public:
    Text() { raycastTarget = false; }
    std::string text;
    /// Line height basis in design units.
    float fontSize = 32.0f;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    /// Multiplies the font's line distance.
    float lineSpacing = 1.0f;
    /// Alpha 0: no shadow.
    Color shadowColor = Color::clear();
    glm::vec2 shadowOffset{2.0f, -2.0f};

    void drawGraphic(DrawContext& dc, const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max,
                     float unitScale) override;
    void inspect(Inspector& in) override;
};

}  // namespace eng
