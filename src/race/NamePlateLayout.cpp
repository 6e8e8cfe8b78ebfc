#include "race/NamePlateLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "race/BikeManDetails.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"

namespace {
// A plate that rose last frame stays up until it is this many pixels clear sideways, so two plates
// side by side do not hop up and down as the riders jostle.
constexpr float kStayLifted = 12.0f;

bool covers(const eng::ScreenRect& a, const eng::ScreenRect& b, float sideways, float gap) {
    return a.left - sideways < b.right && b.left < a.right + sideways && a.top - gap < b.bottom &&
           b.top < a.bottom + gap;
}
}  // namespace

NamePlateLayout::Plate& NamePlateLayout::plateOf(eng::SceneObject& plate) {
    for (auto& p : plates_)
        if (p.object.get() == &plate) return p;
    std::erase_if(plates_, [](const Plate& p) { return !p.object; });
    plates_.push_back({&plate, plate.localPosition(), false});
    return plates_.back();
}

BikeManDetails* NamePlateLayout::detailsOf(eng::SceneObject& bike) {
    for (auto& [b, d] : details_)
        if (b.get() == &bike) {
            if (auto* found = d.get()) return found;
            d.reset(bike.get<BikeManDetails>());
            return d.get();
        }
    std::erase_if(details_, [](const auto& e) { return !e.first; });
    auto* found = bike.get<BikeManDetails>();
    details_.emplace_back(&bike, found);
    return found;
}

void NamePlateLayout::onLateFrame() {
    auto* cam = raceCamera.get();
    if (!cam || !RaceManager::_instance.exists()) return;
    const eng::SceneObject* player =
        GameManager::_instance.exists() ? GameManager::_instance->currentPlayerBike.get() : nullptr;
    // The camera stays put while the plates are placed.
    const eng::ScreenProjection view = cam->screenProjection();
    auto& shown = shown_;
    shown.clear();
    for (auto& racer : RaceManager::_instance->allRacers) {
        auto* bike = racer.get();
        auto* details = bike ? detailsOf(*bike) : nullptr;
        auto* text = details ? details->meshText.get() : nullptr;
        if (!text || !text->object().activeInHierarchy()) continue;
        shown.emplace_back(text, bike);
        plateOf(text->object());
    }
    // Every plate has its record now, so the records stay where they are while entries point at them.
    auto& entries = entries_;
    entries.clear();
    for (auto [text, bike] : shown) {
        eng::SceneObject& o = text->object();
        Plate& p = plateOf(o);
        // Back to its own place, level (the bike may pitch under it), before it is measured.
        const glm::vec3 at = o.parent() ? o.parent()->transformPoint(p.home) : p.home;
        o.setRotation(glm::quat(1, 0, 0, 0));
        o.setPosition(at);
        entries.push_back({text, &p, at, view.toScreen(at), bike == player});
    }
    // The player's first, then nearest first; equals keep their order. An insertion sort: a handful
    // of plates, sorted every frame, without the buffer a library stable sort would allocate.
    auto before = [](const Entry& a, const Entry& b) {
        if (a.player != b.player) return a.player;
        return a.screen.z < b.screen.z;
    };
    for (size_t i = 1; i < entries.size(); ++i)
        for (size_t j = i; j > 0 && before(entries[j], entries[j - 1]); --j) std::swap(entries[j], entries[j - 1]);

    auto& placed = placed_;
    placed.clear();
    for (auto& e : entries) {
        auto rect = e.text->screenRect(*cam, view);
        if (!rect) {
            e.plate->lifted = false;
            continue;  // not drawn from here
        }
        const float sideways = gap + (e.plate->lifted ? kStayLifted : 0.0f);
        // Up past every placed plate it would cover; each pass clears one more, so this ends.
        float rise = 0;
        for (size_t pass = 0; pass <= placed.size(); ++pass) {
            eng::ScreenRect r = *rect;
            r.top -= rise, r.bottom -= rise;
            auto hit = std::find_if(placed.begin(), placed.end(),
                                    [&](const eng::ScreenRect& q) { return covers(r, q, sideways, gap); });
            if (hit == placed.end()) break;
            rise = rect->bottom - hit->top + gap;
        }
        // Pixels to world units at the plate's depth: the screen distance one unit up covers.
        const float pxPerUnit = e.screen.y - view.toScreen(e.at + glm::vec3(0, 1, 0)).y;
        const float lift = rise > 0 && pxPerUnit > 0 ? rise / pxPerUnit : 0.0f;
        if (!e.player && (lift > maxLift || (rise > 0 && pxPerUnit <= 0))) {
            e.text->setEnabled(false);
            e.plate->lifted = false;
            continue;
        }
        e.text->setEnabled(true);
        e.text->object().setPosition(e.at + glm::vec3(0, lift, 0));
        e.plate->lifted = rise > 0;
        rect->top -= rise, rect->bottom -= rise;
        placed.push_back(*rect);
    }
    hideMarkersOverPlates(view);
}

void NamePlateLayout::hideMarkersOverPlates(const eng::ScreenProjection& view) {
    // A rider's marker pops up over its head now and then; where it would cover a name, the name wins.
    for (auto& racer : RaceManager::_instance->allRacers) {
        auto* bike = racer.get();
        auto* details = bike ? detailsOf(*bike) : nullptr;
        auto* holder = details ? details->iconHolder.get() : nullptr;
        auto* sprite = holder ? holder->get<eng::SpriteRenderer>() : nullptr;
        if (!sprite || !holder->activeInHierarchy()) continue;
        const glm::vec3 at = holder->position();
        const glm::vec3 c = view.toScreen(at);
        const float pxPerUnit = c.y - view.toScreen(at + glm::vec3(0, 1, 0)).y;
        const glm::vec3 scale = holder->localScale();
        const float hw = 0.5f * sprite->size.x * std::fabs(scale.x) * pxPerUnit,
                    hh = 0.5f * sprite->size.y * std::fabs(scale.y) * pxPerUnit;
        const eng::ScreenRect r{c.x - hw, c.y - hh, c.x + hw, c.y + hh};
        const bool overPlate = c.z > 0 && hw > 0 &&
                               std::any_of(placed_.begin(), placed_.end(),
                                           [&](const eng::ScreenRect& q) { return covers(r, q, gap, gap); });
        sprite->setEnabled(!overPlate);
    }
}

void NamePlateLayout::inspect(eng::Inspector& in) {
    in("raceCamera", raceCamera);
    in("maxLift", maxLift);
    in("gap", gap);
}
