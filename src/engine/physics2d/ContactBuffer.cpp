#include "engine/physics2d/ContactBuffer.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/HierarchyVersion.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/RigidBody2D.h"

namespace eng {

namespace {
int layerOf(const Collider2D* c) {
    const SceneObject* o = c ? c->owner() : nullptr;
    return (o && o->layer >= 0 && o->layer < 32) ? o->layer : 0;
}

// Whether a behaviour on an object that hears this collider's contacts has a class that listens to
// stays (enabled or not: a callback may enable it before the stays are sent).
bool hearsStay(const Collider2D& c) {
    auto listens = [](const SceneObject* o) {
        if (!o) return false;
        for (auto& b : o->behaviours())
            if (b->alive() && b->hearsContactStay()) return true;
        return false;
    };
    if (listens(c.owner())) return true;
    const RigidBody2D* body = c.attachedBody();
    return body && body->owner() != c.owner() && listens(body->owner());
}
}  // namespace

// All bits set: every layer collides with every other until told otherwise.
ContactBuffer::ContactBuffer() { collides_.fill(0xffffffffu); }

// Both rows are written to keep the matrix symmetric: (3, 5, false) clears bit 5 of row 3 and bit
// 3 of row 5. Layers out of range are ignored.
void ContactBuffer::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        collides_[size_t(a)] |= 1u << b;
        collides_[size_t(b)] |= 1u << a;
    } else {
        collides_[size_t(a)] &= ~(1u << b);
        collides_[size_t(b)] &= ~(1u << a);
    }
}

bool ContactBuffer::layersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (collides_[size_t(a)] >> b) & 1u;
}

bool ContactBuffer::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->GetFilterData().categoryBits == 0 || b->GetFilterData().categoryBits == 0) return false;  // query-only
    return layersCollide(layerOf(colliderOf(a)), layerOf(colliderOf(b)));
}

// Matches in either order, since Box2D may report the same two colliders swapped for another pair
// of fixtures. The keys are compared as addresses and not dereferenced.
ContactBuffer::Pair* ContactBuffer::findPair(Collider2D* a, Collider2D* b) {
    for (auto& p : pairs_)
        if ((p.keyA == a && p.keyB == b) || (p.keyA == b && p.keyB == a)) return &p;
    return nullptr;
}

void ContactBuffer::fill(Contact2D& c, b2Contact* contact, Collider2D* self, Collider2D* other) {
    c.collider = self;
    c.other = other;
    c.otherBody = other->attachedBody();
    const bool selfIsA = colliderOf(contact->GetFixtureA()) == self;
    const b2Body* selfBody = (selfIsA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    const b2Body* otherBody = (selfIsA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    // Difference of the bodies' linear velocities; spin at the contact point is not included.
    c.relativeVelocity = toVec2(otherBody->GetLinearVelocity() - selfBody->GetLinearVelocity());
    c.pointCount = 0;
    c.normal = {0, 0};
    const b2Manifold* m = contact->GetManifold();
    // Sensor contacts have no manifold points, so they keep a zero normal and no points.
    if (m->pointCount > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from A to B; ours points from the other collider toward this one.
        c.normal = selfIsA ? -toVec2(wm.normal) : toVec2(wm.normal);
        c.pointCount = std::min(m->pointCount, 2);
        for (int i = 0; i < c.pointCount; ++i) c.points[size_t(i)] = toVec2(wm.points[i]);
    }
}

// The same contact seen from the other side: directions flip, while the world points stay. A
// relative velocity of (3, 0) becomes (-3, 0).
Contact2D ContactBuffer::mirrored(const Contact2D& c) {
    Contact2D m = c;
    std::swap(m.collider, m.other);
    m.otherBody = m.other ? m.other->attachedBody() : nullptr;
    m.normal = -c.normal;
    m.relativeVelocity = -c.relativeVelocity;
    return m;
}

void ContactBuffer::BeginContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    // Another fixture pair of colliders already touching: it is counted, but no second begin is
    // sent.
    if (Pair* p = findPair(a, b)) {
        p->touching.push_back(contact);
        return;
    }
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pairs_.push_back(Pair{a, b, Handle<Collider2D>(a), Handle<Collider2D>(b), trigger, {contact}});
    Event e{Kind::Begin, trigger, pairs_.back().a, pairs_.back().b, {}};
    // The details are copied now because Box2D may have destroyed the contact by the time the
    // event is delivered.
    fill(e.contactA, contact, a, b);
    events_.push_back(std::move(e));
}

void ContactBuffer::EndContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    Pair* p = findPair(a, b);
    if (!p) return;
    auto it = std::find(p->touching.begin(), p->touching.end(), contact);
    if (it != p->touching.end()) p->touching.erase(it);
    // Only the last contact ends the pair: a wheel on two terrain pieces goes from 2 to 1
    // silently, then from 1 to 0 with an end event.
    if (!p->touching.empty()) return;
    Event e{Kind::End, p->trigger, p->a, p->b, {}};
    // Filled by hand instead of through fill(), so neither collider is dereferenced; this can run
    // while one is being torn down.
    e.contactA.collider = p->keyA;
    e.contactA.other = p->keyB;
    events_.push_back(std::move(e));
    // A plain erase keeps the remaining pairs in the order they began, at the cost of moving them.
    // The pointer p must not be used afterwards.
    pairs_.erase(pairs_.begin() + (p - pairs_.data()));
}

void ContactBuffer::sendContact(SceneObject* obj, Kind kind, bool stay, const Contact2D& c) {
    auto keep = obj->shared_from_this();
    const auto& list = obj->behaviours();
    // By index: a callback may add or remove behaviours on this object.
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, not a reference: it holds the behaviour while a callback changes the list.
        std::shared_ptr<Behaviour> b = list[i];  // NOLINT(performance-unnecessary-copy-initialization)
        if (!b->alive() || !b->isActiveAndEnabled()) continue;
        if (stay)
            b->onContactStay(c);
        else if (kind == Kind::Begin)
            b->onContactBegin(c);
        else
            b->onContactEnd(c);
        if (!obj->alive()) break;
    }
}

void ContactBuffer::sendTrigger(SceneObject* obj, bool enter, Collider2D& other) {
    auto keep = obj->shared_from_this();
    auto otherKeep = other.shared_from_this();
    const auto& list = obj->behaviours();
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, not a reference: it holds the behaviour while a callback changes the list.
        std::shared_ptr<Behaviour> b = list[i];  // NOLINT(performance-unnecessary-copy-initialization)
        if (!b->alive() || !b->isActiveAndEnabled()) continue;
        if (!other.alive()) break;
        if (enter)
            b->onTriggerEnter(other);
        else
            b->onTriggerExit(other);
        if (!obj->alive()) break;
    }
}

void ContactBuffer::sendBothSides(Collider2D& a, Collider2D& b, Kind kind, bool stay, bool trigger,
                                  const Contact2D& ca) {
    // Holding the colliders keeps their memory; alive() says whether a callback destroyed them.
    const auto keepA = a.shared_from_this(), keepB = b.shared_from_this();
    // Mirrored before any callback runs, while both colliders are still known to be alive.
    const Contact2D cb = mirrored(ca);
    for (int side = 0; side < 2; ++side) {
        Collider2D& self = side == 0 ? a : b;
        Collider2D& other = side == 0 ? b : a;
        // The receivers of one side: the collider's object, then its body's object where that differs.
        for (int r = 0; r < 2; ++r) {
            // Checked before each receiver, since the previous one may have destroyed or detached
            // either collider.
            if (!self.alive() || !other.alive() || !self.owner() || !other.owner()) return;
            SceneObject* obj = self.owner();
            if (r == 1) {
                RigidBody2D* body = self.attachedBody();
                // A body on the collider's own object was already served in the first round; going
                // on would call its behaviours twice.
                if (!body || !body->owner() || body->owner() == obj) continue;
                obj = body->owner();
            }
            if (!obj->alive()) continue;
            if (trigger) {
                sendTrigger(obj, kind == Kind::Begin, other);
            } else {
                // Each receiver gets a fresh copy with its pointers filled in again. End events
                // rely on this, as they are recorded without otherBody.
                Contact2D c = side == 0 ? ca : cb;
                c.collider = &self;
                c.other = &other;
                c.otherBody = other.attachedBody();
                sendContact(obj, kind, stay, c);
            }
        }
    }
}

void ContactBuffer::deliverEvent(const Event& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) return;  // a collider destroyed since: nobody left to tell about this pair
    sendBothSides(*a, *b, e.kind, false, e.trigger, e.contactA);
}

void ContactBuffer::deliver() {
    delivering_.swap(events_);
    events_.clear();
    for (const auto& e : delivering_) deliverEvent(e);
    delivering_.clear();

    // Stays: every pair touching after the step that a behaviour listens to, in the order the pairs
    // began. Snapshot first, since the callbacks may end pairs.
    for (auto& p : pairs_) {
        if (p.trigger || p.touching.empty()) continue;
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        if (!a || !b) continue;
        if (p.heardAt != HierarchyVersion::current()) {
            p.heard = hearsStay(*a) || hearsStay(*b);
            p.heardAt = HierarchyVersion::current();
        }
        if (!p.heard) continue;
        Event e{Kind::Begin, false, p.a, p.b, {}};
        fill(e.contactA, p.touching.front(), a, b);
        delivering_.push_back(std::move(e));
    }
    for (const auto& e : delivering_) {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (a && b) sendBothSides(*a, *b, Kind::Begin, true, false, e.contactA);
    }
    delivering_.clear();
}

}  // namespace eng
