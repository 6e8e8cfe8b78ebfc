/*
 * Owns the tree of scene objects and takes their behaviours through creation, activation, first
 * frame, frame passes and destruction. Objects are linked into the tree first and activated
 * afterwards, which enters their behaviours in the live list and in the lists of the passes they
 * take. Destruction is mostly queued and carried out by flushDestroys(); it leaves null holes in
 * those lists, which compact() closes once no pass is iterating. Callbacks may destroy or
 * deactivate what comes next, so flags are read again between them and loops run over copies.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <map>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"

namespace eng {

World::World(Engine& engine) : engine_(engine) {}

World::~World() { destroyAll(); }

void World::destroyAll() {
    // Shutting down runs the same deactivation and destruction steps as a scene unload.
    auto roots = roots_;
    // The loop needs the copy because destroyNow() takes the root out of roots_ through detach().
    for (auto& r : roots) destroyNow(r.get());
    pendingDestroy_.clear();
    delayed_.clear();
    compact();
}

// Makes a root when parent is null. No lifecycle step runs here: the active flag is worked out
// from the object's own flag and its parent's, and onBehaviourAttached() reads it later to decide
// whether a new behaviour starts at once.
SceneObject* World::create(const std::string& name, SceneObject* parent) {
    auto obj = std::make_shared<SceneObject>(name);
    SceneObject* raw = obj.get();
    if (parent && !parent->world_) {
        // Under a detached root (a template being built): the object is part of the template.
        obj->parent_ = parent;
        parent->children_.push_back(std::move(obj));
        HierarchyVersion::changed();
        return raw;
    }
    obj->world_ = this;
    attachChild(parent, std::move(obj));
    raw->activeInHierarchy_ = raw->activeSelf_ && (!parent || parent->activeInHierarchy_);
    return raw;
}

std::shared_ptr<SceneObject> World::createDetached(const std::string& name) {
    return std::make_shared<SceneObject>(name);
}

void World::attachChild(SceneObject* parent, std::shared_ptr<SceneObject> child) {
    HierarchyVersion::changed();
    child->parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(child));
    else
        roots_.push_back(std::move(child));
}

// Unlinks the object from its parent or from the roots and hands its ownership to the caller, who
// decides whether it lives on. Null when the object is not in the list it should hang in.
std::shared_ptr<SceneObject> World::detach(SceneObject* obj) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == obj) {
            // Copied before the erase, which could otherwise drop the last reference and free obj
            // before its parent_ is cleared.
            auto keep = *it;
            list.erase(it);
            obj->parent_ = nullptr;
            HierarchyVersion::changed();
            return keep;
        }
    return nullptr;
}

// Brings a cloned subtree into this world with its active flags off, so that activateTree() is
// what switches it on once it hangs in its place.
void World::adopt(SceneObject* obj) {
    obj->world_ = this;
    obj->activeInHierarchy_ = false;
    for (auto& c : obj->children_) adopt(c.get());
}

// ---- lifecycle ----

namespace {
// Gathers the subtree that is about to become active, parents before children. It goes by each
// object's own flag, as the hierarchy flags may not be set yet; an object switched off leaves out
// everything below it.
void collectActivating(SceneObject* obj, std::vector<std::shared_ptr<SceneObject>>& out) {
    if (!obj->activeSelf() || !obj->alive()) return;
    out.push_back(std::static_pointer_cast<SceneObject>(obj->shared_from_this()));
    for (size_t i = 0; i < obj->childCount(); ++i) collectActivating(obj->child(i), out);
}
// The counterpart for switching off: it goes by the hierarchy flag, so parts that were already
// inactive are not collected.
void collectActive(SceneObject* obj, std::vector<std::shared_ptr<SceneObject>>& out) {
    if (!obj->activeInHierarchy() || !obj->alive()) return;
    out.push_back(std::static_pointer_cast<SceneObject>(obj->shared_from_this()));
    for (size_t i = 0; i < obj->childCount(); ++i) collectActive(obj->child(i), out);
}
}  // namespace

// During a build nothing runs yet; endBuild() activates such behaviours once the whole tree
// stands.
void World::onBehaviourAttached(Behaviour* b) {
    if (building_ || !b->owner_->activeInHierarchy_) return;
    activateBehaviour(b);
}

// Creation runs once, the first time the owner is active, even for a disabled behaviour;
// activation also needs enabled_. A disabled behaviour on an active object therefore gets
// onCreate() now and onActivate() only when a later call finds it enabled. The local shared
// pointer keeps it alive through both callbacks.
void World::activateBehaviour(Behaviour* b) {
    auto keep = b->shared_from_this();
    if (!b->alive() || !b->owner_ || !b->owner_->activeInHierarchy_) return;
    if (!b->created_) {
        b->created_ = true;
        // Listed before onCreate() runs, so that if the callback destroys the behaviour, unlist()
        // finds its entries.
        b->listIndex_ = int(live_.size());
        live_.push_back(b);
        listForSteps(b);
        b->onCreate();
        // onCreate() may have destroyed the behaviour or switched its object off, and then
        // activation must not follow.
        if (!b->alive() || !b->owner_ || !b->owner_->activeInHierarchy_) return;
    }
    // Testing activeAndEnabled_ as well makes a repeated call harmless: onActivate() does not run
    // twice in a row.
    if (b->enabled_ && !b->activeAndEnabled_) {
        b->activeAndEnabled_ = true;
        HierarchyVersion::activityChanged();
        refreshRunnable(b);
        // startQueued_ keeps a single queue entry for a behaviour that is switched off and on
        // again before its first frame.
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStart_.push_back(std::static_pointer_cast<Behaviour>(keep));
        }
        b->onActivate();
    }
}

void World::deactivateBehaviour(Behaviour* b) {
    if (!b->activeAndEnabled_) return;
    // Cleared before the callback, so a nested deactivation returns at once and the passes already
    // skip the behaviour.
    b->activeAndEnabled_ = false;
    HierarchyVersion::activityChanged();
    refreshRunnable(b);
    b->onDeactivate();
}

void World::activateTree(SceneObject* obj) {
    std::vector<std::shared_ptr<SceneObject>> objs;
    collectActivating(obj, objs);
    // The whole subtree is flagged before any behaviour runs, so a callback sees its children and
    // siblings in their new state. During a build only the flags are set and the callbacks wait
    // for endBuild().
    for (auto& o : objs) o->activeInHierarchy_ = true;
    if (!building_) runActivation(objs);
}

void World::runActivation(const std::vector<std::shared_ptr<SceneObject>>& objs) {
    // A creation or activation step may deactivate what follows it; the flags are checked as we go.
    for (auto& o : objs) {
        // Copied because a callback may add behaviours to this object or remove them.
        auto behaviours = o->behaviours_;
        for (auto& b : behaviours) {
            if (!o->activeInHierarchy_) break;
            activateBehaviour(b.get());
        }
    }
}

void World::deactivateTree(SceneObject* obj) {
    std::vector<std::shared_ptr<SceneObject>> objs;
    // The object itself has already left the hierarchy (its flag may still read active).
    objs.push_back(std::static_pointer_cast<SceneObject>(obj->shared_from_this()));
    // Children go through collectActive(), so a branch that was already inactive gets no second
    // deactivation.
    for (size_t i = 0; i < obj->childCount(); ++i) collectActive(obj->child(i), objs);
    for (auto& o : objs) o->activeInHierarchy_ = false;
    for (auto& o : objs) {
        auto behaviours = o->behaviours_;
        for (auto& b : behaviours) {
            if (!b->created_) continue;
            engine_.scheduler().stopAll(*b);  // routines end with their object's activity
            deactivateBehaviour(b.get());
        }
    }
}

// The frame passes read only this cached flag, so it must be refreshed after each change to
// started_ or activeAndEnabled_. It stays false until the first-frame step has been reached.
void World::refreshRunnable(Behaviour* b) { b->runnable_ = b->started_ && b->activeAndEnabled_ && !b->destroyed_; }

void World::beginBuild() { building_ = true; }

void World::endBuild() {
    // Cleared first, so that behaviours attached by the callbacks below are activated at once
    // instead of being held back.
    building_ = false;
    auto roots = roots_;
    for (auto& r : roots) {
        std::vector<std::shared_ptr<SceneObject>> objs;
        // Collected root by root, so a root switched off by an earlier root's callback is left
        // out. Behaviours that were active before the build pass through activateBehaviour()
        // unchanged.
        collectActivating(r.get(), objs);
        runActivation(objs);
    }
}

// ---- frame steps ----

void World::listForSteps(Behaviour* b) {
    // Each list slot is remembered in stepIndex_, which lets unlist() clear it without a search.
    // validate() compares the lists with passes() again, so its answer has to stay the same once
    // the behaviour is created.
    const PassSet passes = b->passes();
    for (size_t p = 0; p < kPassCount; ++p)
        if (passes & passBit(Pass(p))) {
            b->stepIndex_[p] = int(steps_[p].size());
            steps_[p].push_back(b);
        }
}

template <class Fn>
void World::forRunnable(Pass pass, Fn&& fn) {
    // A counter rather than a flag, so nested passes work. While it is above zero compact() leaves
    // the lists alone, which keeps the indices of this loop valid.
    ++iterating_;
    auto& list = steps_[size_t(pass)];
    const size_t n = list.size();  // behaviours created during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        // Read by index because a callback may create behaviours and make the vector reallocate. A
        // null is the hole of a destroyed behaviour, and runnable_ is read at the last moment, so
        // one switched off earlier in the same pass is skipped.
        Behaviour* b = list[i];
        if (b && b->runnable_) fn(b);
    }
    --iterating_;
}

void World::runFirstFrameSteps() {
    // Taken out whole, so behaviours activated by an onFirstFrame() callback wait for the next
    // call.
    auto list = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& w : list) {
        auto b = w.lock();
        if (!b) continue;
        // Cleared before the checks below; a behaviour skipped for being inactive could otherwise
        // never be queued again.
        b->startQueued_ = false;
        if (b->destroyed_ || b->started_ || !b->activeAndEnabled_) continue;  // requeued on activation
        b->started_ = true;
        refreshRunnable(b.get());
        b->onFirstFrame();
    }
}

void World::runFrameSteps() {
    forRunnable(Pass::Frame, [](Behaviour* b) { b->onFrame(); });
}
void World::runLateFrameSteps() {
    forRunnable(Pass::LateFrame, [](Behaviour* b) { b->onLateFrame(); });
}
void World::runPhysicsSteps() {
    forRunnable(Pass::Physics, [](Behaviour* b) { b->onPhysicsStep(); });
}

// ---- destruction ----

void World::destroy(SceneObject* obj) {
    // Only queues the object, which stays in the tree until flushDestroys(). Queuing it twice is
    // harmless, as the flush checks alive() again.
    if (obj && obj->alive()) pendingDestroy_.push_back(obj->shared_from_this());
}

// Counts in game time: at time 10 a delay of 2.5 gives 12.5, and the first flush at or after that
// destroys the object. A zero or negative delay uses the ordinary queue.
void World::destroy(SceneObject* obj, double delay) {
    if (!obj || !obj->alive()) return;
    if (delay <= 0) return destroy(obj);
    delayed_.push_back({obj->shared_from_this(), engine_.time().time() + delay});
}

void World::destroy(Behaviour* b) {
    if (b && b->alive()) pendingDestroy_.push_back(b->shared_from_this());
}

void World::destroyImmediate(SceneObject* obj) {
    if (obj && obj->alive()) destroyNow(obj);
}

// Sets the slots to null instead of erasing them, since a pass may be walking the list and erasing
// would shift the indices other behaviours remember. Checking that a slot really holds b keeps a
// repeated call from counting a hole twice.
void World::unlist(Behaviour* b) {
    if (b->listIndex_ >= 0 && size_t(b->listIndex_) < live_.size() && live_[size_t(b->listIndex_)] == b) {
        live_[size_t(b->listIndex_)] = nullptr;
        ++holes_;
    }
    b->listIndex_ = -1;
    for (size_t p = 0; p < kPassCount; ++p) {
        int k = b->stepIndex_[p];
        if (k >= 0 && size_t(k) < steps_[p].size() && steps_[p][size_t(k)] == b) {
            steps_[p][size_t(k)] = nullptr;
            ++stepHoles_[p];
        }
        b->stepIndex_[p] = -1;
    }
}

void World::destroyBehaviourNow(Behaviour* b) {
    if (!b->alive()) return;
    // Holds the behaviour beyond its removal from the owner's list, so b stays valid to the end.
    auto keep = b->shared_from_this();
    // A behaviour that never got onCreate() gets no onDestroy() either. The callbacks run while
    // owner_ is still set, so they can reach their object.
    if (b->created_) {
        engine_.scheduler().stopAll(*b);
        deactivateBehaviour(b);
        b->onDestroy();
    }
    b->destroyed_ = true;
    b->runnable_ = false;
    unlist(b);
    if (SceneObject* o = b->owner_) {
        auto& list = o->behaviours_;
        list.erase(std::remove_if(list.begin(), list.end(), [b](auto& p) { return p.get() == b; }), list.end());
        HierarchyVersion::changed();
    }
    b->owner_ = nullptr;
}

// Takes down a whole subtree: deactivates it, runs the destruction callbacks, unlinks it from the
// tree and then cuts the links between objects and behaviours. Memory goes when the local shared
// pointers do, unless someone else still holds a reference.
void World::destroyNow(SceneObject* obj) {
    if (!obj->alive()) return;
    auto keep = std::static_pointer_cast<SceneObject>(obj->shared_from_this());
    if (obj->activeInHierarchy_) deactivateTree(obj);
    // Destruction steps run children first, then the object itself.
    std::vector<std::shared_ptr<SceneObject>> order;
    std::function<void(SceneObject*)> post = [&](SceneObject* o) {
        for (auto& c : o->children_) post(c.get());
        order.push_back(std::static_pointer_cast<SceneObject>(o->shared_from_this()));
    };
    // For A with children B and C the order is B, C, A.
    post(obj);
    // The whole subtree is marked before any onDestroy() runs, so a callback that destroys another
    // object of it finds that object no longer alive and nothing runs twice.
    for (auto& o : order) o->destroyed_ = true;
    for (auto& o : order) {
        auto behaviours = o->behaviours_;
        for (auto& b : behaviours) {
            if (b->destroyed_) continue;
            if (b->created_) {
                engine_.scheduler().stopAll(*b);
                b->onDestroy();
            }
            b->destroyed_ = true;
            b->runnable_ = false;
            unlist(b.get());
        }
    }
    if (obj->parent_ || std::any_of(roots_.begin(), roots_.end(), [obj](auto& r) { return r.get() == obj; }))
        detach(obj);
    // Behaviours kept alive by process-wide references must not point at freed objects.
    for (auto& o : order)
        for (auto& b : o->behaviours_) b->owner_ = nullptr;
    for (auto& o : order) {
        o->behaviours_.clear();
        o->world_ = nullptr;
    }
    HierarchyVersion::changed();
}

void World::flushDestroys() {
    // Delayed destroys that are due join the ordinary queue first, so both kinds go through the
    // same rounds below.
    const double now = engine_.time().time();
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (it->due <= now) {
            pendingDestroy_.push_back(it->target);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    // Destruction steps may destroy more; keep flushing, but never forever.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        // Each round takes the whole queue, so what its callbacks queue falls to the next round.
        // Whatever is left after 16 rounds stays queued for the next flush.
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& w : list) {
            auto o = w.lock();
            // A target may be gone already, for example destroyed with its parent earlier in the
            // list.
            if (!o || !o->alive()) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o.get()))
                destroyNow(so);
            else if (auto* b = dynamic_cast<Behaviour*>(o.get()))
                destroyBehaviourNow(b);
        }
    }
    compact();
}

// Closes the holes in place and keeps the order: [A, null, B] becomes [A, B] and B's remembered
// index goes from 2 to 1. Called during a pass it does nothing, and the hole counters keep the
// work for a later call.
void World::compact() {
    if (iterating_) return;
    for (size_t p = 0; p < kPassCount; ++p) {
        if (stepHoles_[p] == 0) continue;
        auto& list = steps_[p];
        size_t j = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]) {
                list[i]->stepIndex_[p] = int(j);
                list[j++] = list[i];
            }
        list.resize(j);
        stepHoles_[p] = 0;
    }
    if (holes_ == 0) return;
    size_t j = 0;
    for (size_t i = 0; i < live_.size(); ++i)
        if (live_[i]) {
            live_[i]->listIndex_ = int(j);
            live_[j++] = live_[i];
        }
    live_.resize(j);
    holes_ = 0;
}

// Asks only the roots for survivesLoad, so a surviving root keeps its entire subtree and the flag
// on a child has no effect here.
void World::clearForLoad() {
    auto roots = roots_;
    for (auto& r : roots)
        if (!r->survivesLoad) destroyNow(r.get());
    pendingDestroy_.clear();
    delayed_.clear();
    compact();
}

// ---- instantiate ----

namespace {
using RemapTable = std::map<const Object*, std::shared_ptr<Object>>;

// Replaces references to originals by references to their clones, going down into lists and
// records. True only when something changed; otherwise out is left untouched. A target outside the
// table keeps its reference: with only A cloned, [A, X] becomes [clone of A, X].
bool remapValue(const Value& in, Value& out, const RemapTable& table) {
    if (auto r = in.as<RefValue>()) {
        RefValue n = *r;
        bool changed = false;
        if (r->object) {
            auto it = table.find(r->object.get());
            if (it != table.end()) {
                // The cast relies on cloneTree() storing a scene object under an object's key and
                // a behaviour under a behaviour's key.
                n.object = std::static_pointer_cast<SceneObject>(it->second);
                changed = true;
            }
        }
        if (r->behaviour) {
            auto it = table.find(r->behaviour.get());
            if (it != table.end()) {
                n.behaviour = std::static_pointer_cast<Behaviour>(it->second);
                changed = true;
            }
        }
        if (changed) out = Value(std::move(n));
        return changed;
    }
    if (auto l = in.as<ValueList>()) {
        ValueList n = *l;
        bool changed = false;
        for (auto& e : n) {
            Value m;
            if (remapValue(e, m, table)) {
                e = std::move(m);
                changed = true;
            }
        }
        if (changed) out = Value(std::move(n));
        return changed;
    }
    if (auto rec = in.as<ValueRecord>()) {
        ValueRecord n = *rec;
        bool changed = false;
        for (auto& [k, e] : n) {
            Value m;
            if (remapValue(e, m, table)) {
                e = std::move(m);
                changed = true;
            }
        }
        if (changed) out = Value(std::move(n));
        return changed;
    }
    return false;
}

// Run over a clone's fields by inspect(), it writes back only those whose references changed. The
// table is held by reference and must outlive the inspector.
class RemapInspector final : public Inspector {
public:
    explicit RemapInspector(const RemapTable& t) : table_(t) {}

protected:
    void visit(const char*, Value current, const Assign& assign) override {
        // A field without an assign function cannot be written, so there is nothing to remap.
        if (!assign) return;
        Value mapped;
        std::string ignored;  // a remapped reference always fits the field it came from
        if (remapValue(current, mapped, table_)) assign(mapped, ignored);
    }

private:
    const RemapTable& table_;
};

}  // namespace

// Copies objects and behaviours and records each original with its clone. References are not
// remapped here because a target may not be cloned yet, such as a first child that refers to its
// second sibling.
std::shared_ptr<SceneObject> World::cloneTree(const SceneObject& src,
                                              std::map<const Object*, std::shared_ptr<Object>>& table,
                                              std::vector<Behaviour*>& clones) {
    auto copy = std::make_shared<SceneObject>(src.name);
    copy->tag = src.tag;
    copy->layer = src.layer;
    copy->setActive(src.activeSelf());  // detached: no lifecycle
    copy->setLocalPosition(src.localPosition());
    copy->setLocalRotation(src.localRotation());
    copy->setLocalScale(src.localScale());
    table[&src] = copy;
    for (auto& b : src.behaviours()) {
        if (!b->alive()) continue;
        auto nb = b->cloneBehaviour();
        table[b.get()] = nb;
        clones.push_back(nb.get());
        // Linked directly, without onBehaviourAttached(), so no lifecycle step runs on a detached
        // copy.
        nb->owner_ = copy.get();
        copy->behaviours_.push_back(std::move(nb));
        HierarchyVersion::changed();
    }
    for (size_t i = 0; i < src.childCount(); ++i) {
        auto c = cloneTree(*src.child(i), table, clones);
        c->parent_ = copy.get();
        copy->children_.push_back(std::move(c));
    }
    return copy;
}

std::shared_ptr<SceneObject> World::cloneDetached(const SceneObject& original) {
    RemapTable table;
    std::vector<Behaviour*> clones;
    auto copy = cloneTree(original, table, clones);
    RemapInspector remap(table);
    // Runs once the table is complete, so references between any two parts of the tree find their
    // clones.
    for (auto* b : clones) b->inspect(remap);
    return copy;
}

// The order matters: adopt() clears the active flags, attachChild() sets the parent, and
// activation comes last. Under an inactive parent the copy stays inactive and its behaviours are
// not created yet.
SceneObject* World::instantiate(const SceneObject& original, SceneObject* parent) {
    auto copy = cloneDetached(original);
    SceneObject* raw = copy.get();
    adopt(raw);
    attachChild(parent, std::move(copy));
    if (!parent || parent->activeInHierarchy_) activateTree(raw);
    return raw;
}

SceneObject* World::instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                                SceneObject* parent) {
    auto copy = cloneDetached(original);
    SceneObject* raw = copy.get();
    adopt(raw);
    attachChild(parent, std::move(copy));
    // Placed after attaching, when the parent is known, and before activation, so that onCreate()
    // and onActivate() see the final position and rotation.
    raw->setPosition(position);
    raw->setRotation(rotation);
    if (!parent || parent->activeInHierarchy_) activateTree(raw);
    return raw;
}

// ---- search ----

namespace {
// Searches parents before children. nth is shared by the whole search and drops only on a name
// match: with nth 1 the first match lowers it to 0 and the second is returned. An inactive object
// hides its subtree unless includeInactive is set.
SceneObject* findByName(SceneObject* o, const std::string& name, bool includeInactive, int& nth) {
    if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) return nullptr;
    if (o->name == name && nth-- == 0) return o;
    for (size_t i = 0; i < o->childCount(); ++i)
        if (auto* f = findByName(o->child(i), name, includeInactive, nth)) return f;
    return nullptr;
}
}  // namespace

static SceneObject* findIn(const std::vector<std::shared_ptr<SceneObject>>& roots, const std::string& nameOrPath,
                           bool includeInactive, int nth) {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string::npos) {
        for (auto& r : roots)
            if (auto* f = findByName(r.get(), nameOrPath, includeInactive, nth)) return f;
        return nullptr;
    }
    // The part before the first slash must name a root and the rest is looked up below it:
    // "Level/Room/Door" asks the root "Level" for "Room/Door". Roots sharing a name give at most
    // one candidate each, and nth counts those.
    std::string first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    for (auto& r : roots) {
        if (r->name != first || !r->alive()) continue;
        SceneObject* f = r->findPath(rest);
        if (!f) continue;
        if (!includeInactive && !f->activeInHierarchy()) continue;
        if (nth-- == 0) return f;
    }
    return nullptr;
}

SceneObject* World::find(const std::string& nameOrPath) const { return findIn(roots_, nameOrPath, false, 0); }

SceneObject* World::findAny(const std::string& nameOrPath, int nth) const {
    return findIn(roots_, nameOrPath, true, nth);
}

// Visits parents before children and skips the whole subtree of an object that is destroyed or,
// unless asked for, inactive. The roots are copied so that fn may add or remove some.
void World::forEachObject(const std::function<void(SceneObject&)>& fn, bool includeInactive) const {
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) return;
        fn(*o);
        for (size_t i = 0; i < o->childCount(); ++i) walk(o->child(i));
    };
    auto roots = roots_;
    for (auto& r : roots) walk(r.get());
}

SceneObject* World::findWithTag(const std::string& tag) const {
    SceneObject* found = nullptr;
    forEachObject(
        [&](SceneObject& o) {
            // The walk cannot be stopped early, so testing found is what keeps the first match.
            if (!found && o.tag == tag) found = &o;
        },
        false);
    return found;
}

std::vector<SceneObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    forEachObject(
        [&](SceneObject& o) {
            if (o.tag == tag) out.push_back(&o);
        },
        false);
    return out;
}

// nth counts matching behaviours, not objects, so two of the same type on one object are numbers 0
// and 1. includeInactive concerns the objects; a disabled behaviour on an active one is found
// either way.
Behaviour* World::findByTypeName(const std::string& type, bool includeInactive, int nth) const {
    Behaviour* found = nullptr;
    forEachObject(
        [&](SceneObject& o) {
            if (found) return;
            for (auto& b : o.behaviours())
                if (b->alive() && type == b->typeName() && nth-- == 0) {
                    found = b.get();
                    return;
                }
        },
        includeInactive);
    return found;
}

// ---- self-check ----

std::vector<std::string> World::validate() const {
    // Gathers every fault instead of stopping at the first; an empty list means the checks held.
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what, const Object* o) {
        std::string where;
        if (auto* so = dynamic_cast<const SceneObject*>(o))
            where = so->path();
        else if (auto* b = dynamic_cast<const Behaviour*>(o))
            where = std::string(b->typeName()) + (b->owner() ? " on " + b->owner()->path() : "");
        faults.push_back(what + (where.empty() ? "" : ": " + where));
    };
    // The object tree: every object reachable from the roots belongs here and knows its place.
    std::function<void(const SceneObject&, const SceneObject*, bool)> walk =
        [&](const SceneObject& o, const SceneObject* parent, bool parentActive) {
            if (o.world_ != this) fault("object of another world in the tree", &o);
            if (o.parent_ != parent) fault("object's parent is not the object it hangs under", &o);
            if (o.destroyed_) fault("destroyed object still in the tree", &o);
            // Worked out afresh from the root down, to be compared with the cached flag.
            const bool active = parentActive && o.activeSelf_;
            if (!building_ && o.activeInHierarchy_ != active)
                fault("object's activity disagrees with its parents'", &o);
            for (auto& b : o.behaviours_) {
                if (!b) {
                    fault("empty behaviour slot", &o);
                    continue;
                }
                if (b->owner_ != &o) fault("behaviour's owner is not its object", b.get());
                if (b->destroyed_) continue;  // leaves its object at the flush
                if (b->created_ && (b->listIndex_ < 0 || size_t(b->listIndex_) >= live_.size() ||
                                    live_[size_t(b->listIndex_)] != b.get()))
                    fault("created behaviour missing from the behaviour list", b.get());
                // Not compared during a build, when activation is still waiting for endBuild().
                if (b->activeAndEnabled_ != (b->created_ && b->enabled_ && o.activeInHierarchy_) && !building_)
                    fault("behaviour's active-and-enabled flag disagrees with its object", b.get());
                for (size_t p = 0; p < kPassCount; ++p) {
                    // Checked both ways: a created behaviour must be in the list of each pass it
                    // takes, and one not yet created must be in none.
                    const bool takes = b->created_ && (b->passes() & passBit(Pass(p)));
                    const int k = b->stepIndex_[p];
                    const bool listed = k >= 0 && size_t(k) < steps_[p].size() && steps_[p][size_t(k)] == b.get();
                    if (takes != listed)
                        fault(takes ? "behaviour missing from its pass list" : "behaviour in a pass it does not take",
                              b.get());
                }
            }
            for (auto& c : o.children_) {
                if (!c)
                    fault("empty child slot", &o);
                else
                    walk(*c, &o, active);
            }
        };
    for (auto& r : roots_) {
        if (!r)
            fault("empty root slot", nullptr);
        else
            walk(*r, nullptr, true);
    }
    // The lists: holes counted, indices pointing back.
    size_t holes = 0;
    // Holes are allowed between compactions, but their number must match the counter, since
    // compact() skips a list whose counter is zero.
    for (size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) {
            ++holes;
            continue;
        }
        if (live_[i]->listIndex_ != int(i)) fault("behaviour list index out of step", live_[i]);
        if (!live_[i]->alive()) fault("destroyed behaviour in the behaviour list", live_[i]);
    }
    if (holes != holes_) faults.push_back("behaviour list holes miscounted");
    for (size_t p = 0; p < kPassCount; ++p) {
        size_t passHoles = 0;
        for (size_t i = 0; i < steps_[p].size(); ++i) {
            Behaviour* b = steps_[p][i];
            if (!b) {
                ++passHoles;
                continue;
            }
            if (b->stepIndex_[p] != int(i)) fault("pass list index out of step", b);
            if (!b->alive()) fault("destroyed behaviour in a pass list", b);
        }
        if (passHoles != stepHoles_[p]) faults.push_back("pass list holes miscounted");
    }
    // The active cameras: exactly the live, active and enabled cameras of this world.
    const auto& cams = Camera::listedActive();
    // The list may also hold cameras of other worlds, so activity is checked only for those whose
    // owner belongs here. A camera listed twice is reported once per entry.
    for (Camera* c : cams) {
        if (std::count(cams.begin(), cams.end(), c) > 1) fault("camera listed twice", c);
        if (c->owner() && c->owner()->world_ == this && !c->isActiveAndEnabled()) fault("inactive camera listed", c);
    }
    // The opposite direction: an active camera found in the tree must also be in the list.
    forEachObject([&](SceneObject& o) {
        for (auto& b : o.behaviours_)
            if (auto* c = dynamic_cast<Camera*>(b.get()); c && c->isActiveAndEnabled() && c->alive())
                if (std::find(cams.begin(), cams.end(), c) == cams.end()) fault("active camera not listed", c);
    });
    return faults;
}

}  // namespace eng
