#pragma once
// Base of everything the cameras draw. Active, enabled drawables are listed for the renderer; each
// camera draws those on the layers it sees, farthest first (view depth + depthOffset; the depth of
// the nearest SortGroup above, if any), then by `order` (higher on top), then by activation order.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace eng {

class DrawContext;

class Drawable : public Behaviour {
public:
    Drawable() = default;
    Drawable(const Drawable& o)
        : Behaviour(o), order(o.order), depthOffset(o.depthOffset), fogged(o.fogged), opacity(o.opacity) {}

    /// Among drawables at the same depth, higher orders draw later (on top).
    int order = 0;
    /// Added to the view depth for sorting only; positive values draw earlier (behind).
    float depthOffset = 0.0f;
    /// Whether distance fog tints this drawable.
    bool fogged = true;
    /// Multiplies the alpha of everything it draws (1 opaque, 0 invisible): translucent figures.
    float opacity = 1.0f;

    /// Draws through the context's camera. Called only while active and enabled.
    virtual void draw(DrawContext& dc) = 0;
    /// A local box holding everything `draw` would draw now, so that the renderer can skip drawables
    /// outside the view before they build any geometry. False: not known, always drawn.
    virtual bool localBounds(glm::vec3& lo, glm::vec3& hi) const {
        (void)lo, (void)hi;
        return false;
    }

    void onActivate() final;
    void onDeactivate() final;
    void inspect(Inspector& in) override;

    /// The drawables that are active and enabled now, in no particular order.
    static const std::vector<Drawable*>& active();
    /// Monotonic activation stamp: the last sort key.
    uint64_t activationStamp() const { return stamp_; }
    /// The object whose depth this drawable sorts by: the nearest object up the hierarchy with a
    /// SortGroup, else its own. Kept until the hierarchy or a behaviour list changes anywhere.
    const SceneObject& sortAnchor();

protected:
    /// Hooks for subclasses (activation and deactivation are taken by the listing).
    virtual void activated() {}
    virtual void deactivated() {}

private:
    int slot_ = -1;
    uint64_t stamp_ = 0;
    const SceneObject* anchor_ = nullptr;
    uint64_t anchorVersion_ = 0;  // HierarchyVersion when anchor_ was found; 0: never
};

/// A screen-space pass drawn after every camera (interface canvases), in increasing `sortOrder`.
class ScreenOverlay : public Behaviour {
public:
    ScreenOverlay() = default;
    ScreenOverlay(const ScreenOverlay& o) : Behaviour(o), sortOrder(o.sortOrder) {}
    int sortOrder = 0;

    virtual void drawOverlay(DrawContext& dc) = 0;
    void onActivate() override;
    void onDeactivate() override;
    /// Active overlays in drawing order.
    static std::vector<ScreenOverlay*> activeSorted();

private:
    uint64_t stamp_ = 0;
    bool listed_ = false;
};

}  // namespace eng
