/*
 * Keeps the process-wide lists of active drawables and overlays, and finds the object whose depth
 * a drawable sorts by. Activation adds an entry and takes a fresh stamp from one shared counter;
 * deactivation removes it. The drawable list is unordered and relies on each entry knowing its own
 * slot, while overlays are sorted on request.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/core/HierarchyVersion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/SortGroup.h"

namespace eng {

namespace {
std::vector<Drawable*>& drawables() {
    static std::vector<Drawable*> list;
    return list;
}
std::vector<ScreenOverlay*>& overlays() {
    static std::vector<ScreenOverlay*> list;
    return list;
}
// Counts from 1, so a stamp of 0 belongs to something never activated.
uint64_t nextStamp() {
    static uint64_t n = 0;
    return ++n;
}
}  // namespace

void Drawable::onActivate() {
    auto& list = drawables();
    // A repeated activation does not list the drawable twice, but it still renews the stamp and so
    // moves it later among equals.
    if (slot_ < 0) {
        slot_ = int(list.size());
        list.push_back(this);
    }
    stamp_ = nextStamp();
    activated();
}

void Drawable::onDeactivate() {
    auto& list = drawables();
    if (slot_ >= 0 && size_t(slot_) < list.size() && list[size_t(slot_)] == this) {
        // The last entry takes this one's slot: a scene's thousands of drawables leave in linear
        // time. Drawing order never came from the list (the renderer sorts by activation stamp).
        Drawable* last = list.back();
        list[size_t(slot_)] = last;
        last->slot_ = slot_;
        list.pop_back();
    }
    // Has to follow the swap: when this drawable is itself the last entry, last->slot_ above
    // writes to this same field.
    slot_ = -1;
    deactivated();
}

const std::vector<Drawable*>& Drawable::active() { return drawables(); }

const SceneObject& Drawable::sortAnchor() {
    const uint64_t now = HierarchyVersion::current();
    if (anchorVersion_ == now && anchor_) return *anchor_;
    // Compares type facts rather than casting; a removed group stops counting once it leaves the list.
    const TypeInfo* group = &typeInfoOf<SortGroup>();
    // The drawable's own object is the fallback. The walk also starts there, so a group on that
    // object wins over one on a parent.
    anchor_ = &object();
    for (const SceneObject* p = &object(); p; p = p->parent()) {
        bool found = false;
        for (const auto& b : p->behaviours())
            if (&b->typeInfo() == group) {
                found = true;
                break;
            }
        if (found) {
            anchor_ = p;
            break;
        }
    }
    anchorVersion_ = now;
    return *anchor_;
}

void Drawable::inspect(Inspector& in) {
    in("order", order);
    in("depthOffset", depthOffset);
    in("fogged", fogged);
    in("opacity", opacity);
}

void ScreenOverlay::onActivate() {
    if (!listed_) overlays().push_back(this);
    listed_ = true;
    stamp_ = nextStamp();
}

void ScreenOverlay::onDeactivate() {
    auto& l = overlays();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    listed_ = false;
}

// Sorts a copy, reading sortOrder afresh at each call, so a changed order needs no new activation.
std::vector<ScreenOverlay*> ScreenOverlay::activeSorted() {
    auto l = overlays();
    std::stable_sort(l.begin(), l.end(), [](ScreenOverlay* a, ScreenOverlay* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->stamp_ < b->stamp_;
    });
    return l;
}

}  // namespace eng
