/*
 * Keeps the process-wide list of active colliders and tests rays against the box each one reports.
 * A test first checks whether the box or the placement changed, which empties the kept answers,
 * then looks for the same ray among them before computing a new hit.
 */
#include "engine/physics3d/Collider3D.h"

#include <algorithm>
#include <bit>

#include "engine/core/SceneObject.h"

namespace eng {

namespace {
std::vector<Collider3D*>& registry() {
    static std::vector<Collider3D*> list;
    return list;
}
}  // namespace

const std::vector<Collider3D*>& Collider3D::active() { return registry(); }

void Collider3D::onActivate() {
    if (listed_) return;
    registry().push_back(this);
    listed_ = true;
}

void Collider3D::onDeactivate() {
    if (!listed_) return;
    auto& r = registry();
    // Erasing in place keeps the others in activation order, which active() promises.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    listed_ = false;
}

void Collider3D::onDestroy() { onDeactivate(); }

std::optional<RayBoxHit> Collider3D::intersect(const Ray& ray) const {
    auto b = box();
    if (!b) return std::nullopt;
    // The placement is the same while nothing from the object up has been posed or reparented since
    // the last check.
    bool same = b == keptBox_;
    if (!placed_.holds(object())) {
        // An unchanged matrix keeps the answers even when the pose note has lapsed.
        if (frame_.update(object().localToWorldMatrix())) same = false;
        placed_.take();
    }
    if (!same) {
        keptBox_ = b;
        keptCount_ = keptNext_ = 0;
    }
    const auto o = std::bit_cast<std::array<uint32_t, 3>>(ray.origin);
    const auto d = std::bit_cast<std::array<uint32_t, 3>>(ray.direction);
    const std::array<uint32_t, 6> key{o[0], o[1], o[2], d[0], d[1], d[2]};
    for (size_t i = 0; i < keptCount_; ++i)
        if (kept_[i].ray == key) return kept_[i].hit;
    auto hit = intersectRayBox(ray, frame_, b->centre, b->size);
    if (keptCount_ < kKeptRays) {
        kept_[keptCount_++] = {key, hit};
    } else {
        // Once the four slots are full the oldest answer is replaced: the fifth ray takes slot 0,
        // the sixth slot 1.
        kept_[keptNext_] = {key, hit};
        keptNext_ = (keptNext_ + 1) % kKeptRays;
    }
    return hit;
}

}  // namespace eng
