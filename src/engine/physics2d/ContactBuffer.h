#pragma once
// Collects Box2D's contact begins and ends during a step (when nothing may be created or destroyed)
// and delivers them, with a stay for every touching pair, to behaviours after the step. Pairs are of
// colliders, not of Box2D fixtures: a wheel rolling across the pieces of one terrain begins once.
#include <array>
#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/Handle.h"
#include "engine/physics2d/Contact2D.h"

class b2Contact;

namespace eng {

class Collider2D;
class SceneObject;

class ContactBuffer : public b2ContactListener, public b2ContactFilter {
public:
    ContactBuffer();

    // Box2D callbacks (inside Step, or inside a fixture's destruction): they only record.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    /// Delivers what was recorded since the last delivery, then the stays of the touching pairs.
    /// Callbacks may create, move, deactivate and destroy; what that ends is delivered next time.
    void deliver();
    /// Forgets every recorded event (a scene load).
    void dropEvents() { events_.clear(); }

    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    /// Number of touching collider pairs (for tests and diagnostics).
    size_t touchingPairs() const { return pairs_.size(); }

private:
    enum class Kind : uint8_t { Begin, End };
    struct Event {
        Kind kind;
        bool trigger;
        Handle<Collider2D> a, b;
        Contact2D contactA;  // as side A sees it; side B's is mirrored
    };
    struct Pair {
        Collider2D* keyA;
        Collider2D* keyB;
        Handle<Collider2D> a, b;
        bool trigger;
        std::vector<b2Contact*> touching;
        // Whether a behaviour on either side listens to stays, as of the hierarchy's count `heardAt`
        // (behaviours and parents change only with it).
        bool heard = false;
        uint64_t heardAt = 0;
    };
    Pair* findPair(Collider2D* a, Collider2D* b);
    static void fill(Contact2D& c, b2Contact* contact, Collider2D* a, Collider2D* b);
    static Contact2D mirrored(const Contact2D& c);
    void deliverEvent(const Event& e);
    static void sendContact(SceneObject* obj, Kind kind, bool stay, const Contact2D& c);
    static void sendTrigger(SceneObject* obj, bool enter, Collider2D& other);
    void sendBothSides(Collider2D& a, Collider2D& b, Kind kind, bool stay, bool trigger, const Contact2D& ca);

    std::vector<Event> events_;
    std::vector<Event> delivering_;
    std::vector<Pair> pairs_;  // in the order the pairs began: stays are delivered in this order
    std::array<uint32_t, 32> collides_;
};

}  // namespace eng
