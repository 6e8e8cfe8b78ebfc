/*
 * Places the listed buttons from the half extents of the controls camera's view. layOut records
 * the aspect it used and onFrame compares against it, so positions are recomputed only after the
 * shape changes.
 */
#include "bike/ControlsLayout.h"

#include "engine/core/SceneObject.h"

void ControlsLayout::onFrame() {
    auto* cam = controlsCamera.get();
    if (cam && cam->aspect() != laidOutAspect_) layOut();
}

void ControlsLayout::layOut() {
    auto* cam = controlsCamera.get();
    // Leaving before the aspect is recorded makes onFrame try again next frame.
    if (!cam || !cam->orthographic) return;
    laidOutAspect_ = cam->aspect();
    const float halfHeight = cam->shownOrthographicSize(), halfWidth = halfHeight * laidOutAspect_;
    eng::SceneObject& rig = cam->object();
    for (const Place& p : places) {
        eng::SceneObject* b = rig.childNamed(p.button);
        if (!b) continue;
        // With a half width of 8, fromSide -2 gives x = -6 and fromSide 2 gives x = 6.
        const float x = p.fromSide < 0 ? -halfWidth - p.fromSide : halfWidth - p.fromSide;
        const glm::vec3 lp = b->localPosition();
        b->setLocalPosition({x, -halfHeight + p.fromBottom, lp.z});
    }
}

void ControlsLayout::inspect(eng::Inspector& in) {
    in("controlsCamera", controlsCamera);
    in("places", places);
    in.readOnly("laidOutAspect", eng::Value(laidOutAspect_));
}
