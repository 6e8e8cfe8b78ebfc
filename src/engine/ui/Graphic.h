#pragma once
// Base of the visible interface elements (images, texts). Carries the colour, a fade multiplier for
// alpha cross-fades, a press tint set by buttons, and whether it catches pointer presses.
#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace eng {

class DrawContext;

/// Whether a graphic catches presses: a bool that counts its changes, process-wide, so that the hit
/// test can keep which parts of an interface catch nothing until one of these flags changes.
class CatchFlag {
public:
    CatchFlag(bool on = true) : on_(on) {}  // not explicit: it stands for a bool
    CatchFlag(const CatchFlag&) = default;
    CatchFlag& operator=(const CatchFlag& o) { return *this = o.on_; }
    CatchFlag& operator=(bool on) {
        if (on != on_) {
            on_ = on;
            ++changes_;
        }
        return *this;
    }
    operator bool() const { return on_; }
    ~CatchFlag() = default;
    /// Changes of any flag so far.
    static uint64_t changes() { return changes_; }

private:
    bool on_;
    static inline uint64_t changes_ = 0;
};

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    /// Catches pointer presses (hit tests skip graphics without it).
    CatchFlag raycastTarget = true;

    /// Fades the alpha multiplier from its current value to `alpha` over `seconds` (0: at once), in
    /// game time or, with `ignoreTimeScale`, real time. A new fade replaces a running one.
    void crossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);
    /// The fade multiplier now (1 unless faded).
    float fadeAlpha() const { return fadeAlpha_; }
    bool fading() const { return fadeRemaining_ > 0; }
    /// Multiplies the colour while a button is pressed or disabled; buttons set it.
    void setTint(const Color& c) { tint_ = c; }
    const Color& tint() const { return tint_; }
    /// The colour drawn: colour x tint, alpha x fade.
    Color drawColor() const;

    /// Draws the element; `toScreen` maps element-local design units to pixels, `min`..`max` is its
    /// rectangle. `unitScale` is pixels per design unit including the element's own scale.
    virtual void drawGraphic(DrawContext& dc, const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max,
                             float unitScale) = 0;

    void onLateFrame() override;
    void inspect(Inspector& in) override;

private:
    Color tint_ = Color::white();
    float fadeAlpha_ = 1.0f;
    float fadeFrom_ = 1.0f, fadeTo_ = 1.0f, fadeDuration_ = 0.0f, fadeRemaining_ = 0.0f;
    bool fadeUnscaled_ = false;
};

/// Cross-fades the alpha of a text or an image (see Graphic::crossFadeAlpha).
inline void fadeAlpha(Graphic& g, float alpha, float seconds, bool ignoreTimeScale) {
    g.crossFadeAlpha(alpha, seconds, ignoreTimeScale);
}

}  // namespace eng
