/*
 * Turns a collider's shape description into Box2D fixtures and keeps them in step with the object.
 * Activation registers the collider with the physics module, and build() later destroys the old
 * fixtures, picks a body and lets makeShapes feed a FixtureMaker. That body is the rigid body
 * found on the object or above it, or else a static body owned by the collider. state_ records
 * which of the two is in use, and teardown depends on it: an own body is destroyed with the
 * collider, while a shared one only has its mass marked for recomputing.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Box2DMath.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsInput.h"
#include "engine/physics2d/PoseMath.h"
#include "engine/physics2d/RigidBody2D.h"

namespace eng {

namespace {

// Turns shapes in the collider object's frame into fixtures on the body, refusing what Box2D would
// assert on (degenerate polygons, zero circles).
class FixtureMaker final : public ShapeSink {
public:
    // Holds references to the prototype, the fixture list and the owner, so it must not outlive
    // the build() call that makes it.
    FixtureMaker(b2Body* body, const b2FixtureDef& proto, glm::vec2 scale, float angle, glm::vec2 shift,
                 std::vector<b2Fixture*>& out, const SceneObject& owner)
        : body_(body), proto_(proto), scale_(scale), c_(std::cos(angle)), s_(std::sin(angle)), shift_(shift), out_(out),
          owner_(owner) {}

    void circle(const glm::vec2& centre, float radius) override {
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scale (2,
        // -3) gives 1.5.
        const float r = radius * std::max(std::fabs(scale_.x), std::fabs(scale_.y));
        // Written as a negated comparison so that NaN is refused too.
        if (!(r > 1e-4f) || !std::isfinite(r)) {
            log().warn("collider on '{}': circle of radius {} refused", owner_.path(), r);
            return;
        }
        const glm::vec2 at = map(centre);
        if (!usablePosition(at) || !(r <= kMaxPhysicsCoordinate)) {
            log().warn("collider on '{}': circle out of the world refused", owner_.path());
            return;
        }
        b2CircleShape shape;
        shape.m_p = toB2(at);
        shape.m_radius = r;
        add(shape);
    }

    void polygon(const glm::vec2* points, int count, bool queryOnly) override {
        // Checked first, because the array below has room for b2_maxPolygonVertices points only.
        if (count < 3 || count > b2_maxPolygonVertices) {
            log().warn("collider on '{}': polygon of {} points refused (3 to {})", owner_.path(), count,
                       b2_maxPolygonVertices);
            return;
        }
        b2Vec2 pts[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i) {
            pts[i] = toB2(map(points[i]));
            if (!usablePosition(glm::vec2(pts[i].x, pts[i].y))) {
                log().warn("collider on '{}': polygon with a non-finite or far-off point refused", owner_.path());
                return;
            }
        }
        if (!usable(pts, count)) {
            log().warn("collider on '{}': degenerate polygon refused", owner_.path());
            return;
        }
        b2PolygonShape shape;
        shape.Set(pts, count);
        add(shape, queryOnly);
    }

    void surface(const glm::vec2* points, int count) override {
        // Box2D's chains are solid on the right of their direction: run right to left for "solid above".
        std::vector<b2Vec2> pts;
        pts.reserve(size_t(std::max(count, 0)));
        for (int i = count - 1; i >= 0; --i) {
            const b2Vec2 p = toB2(map(points[i]));
            // Unlike a polygon, a surface survives bad points: they are left out and their
            // neighbours are joined. Points within twice b2_linearSlop of the last one kept are
            // dropped too, as CreateChain asserts on vertices that nearly coincide.
            if (!usablePosition(glm::vec2(p.x, p.y))) continue;
            if (!pts.empty() && b2DistanceSquared(p, pts.back()) <= 4 * b2_linearSlop * b2_linearSlop) continue;
            pts.push_back(p);
        }
        if (pts.size() < 2) {
            log().warn("collider on '{}': surface of fewer than 2 usable points refused", owner_.path());
            return;
        }
        // The ghost vertices continue the end edges in a straight line: for (2, 0), (1, 0) they
        // are (3, 0) and (0, 0).
        const b2Vec2 prev = pts.front() + (pts.front() - pts[1]);
        const b2Vec2 next = pts.back() + (pts.back() - pts[pts.size() - 2]);
        b2ChainShape shape;
        shape.CreateChain(pts.data(), int(pts.size()), prev, next);
        add(shape, false);
    }

private:
    // Scales, then turns, then shifts: (1, 0) with scale (2, 1), a quarter turn and shift (5, 0)
    // becomes (5, 2).
    glm::vec2 map(const glm::vec2& p) const {
        const glm::vec2 q = p * scale_;
        return {c_ * q.x - s_ * q.y + shift_.x, s_ * q.x + c_ * q.y + shift_.y};
    }

    // Mirrors b2PolygonShape::Set's welding, then asks for real area, so that Set cannot fail.
    static bool usable(const b2Vec2* pts, int count) {
        b2Vec2 unique[b2_maxPolygonVertices];
        int n = 0;
        // Squared, to match the squared distances compared below.
        const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
        for (int i = 0; i < count; ++i) {
            bool fresh = true;
            for (int j = 0; j < n && fresh; ++j)
                if (b2DistanceSquared(pts[i], unique[j]) < weld) fresh = false;
            if (fresh) unique[n++] = pts[i];
        }
        if (n < 3) return false;
        // Takes the largest triangle that any three corners form. The cross product is twice its
        // area, so corners on one line give 0 and are refused.
        float best = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                for (int k = j + 1; k < n; ++k)
                    best = std::max(best, std::fabs(b2Cross(unique[j] - unique[i], unique[k] - unique[i])));
        return best * 0.5f > 1e-6f;
    }

    void add(const b2Shape& shape, bool queryOnly = false) {
        b2FixtureDef def = proto_;
        def.shape = &shape;
        if (queryOnly) {
            def.filter.categoryBits = 0;  // the contact filter refuses every pair with it
            def.density = 0;
        }
        // CreateFixture clones the shape, so the caller's local shape may go out of scope
        // afterwards.
        out_.push_back(body_->CreateFixture(&def));
    }

    b2Body* body_;
    const b2FixtureDef& proto_;
    glm::vec2 scale_;
    float c_, s_;
    glm::vec2 shift_;
    std::vector<b2Fixture*>& out_;
    const SceneObject& owner_;
};

}  // namespace

// Answers from the last build when there is one: a joined body is returned, an own static body
// means none. Before any build it looks up the body the collider would join.
RigidBody2D* Collider2D::attachedBody() const {
    if (state_->rigidBody) return state_->rigidBody;
    if (state_->ownBody || !owner()) return nullptr;
    return owner()->getInParent<RigidBody2D>();
}

bool Collider2D::overlapPoint(const glm::vec2& world) const {
    // Builds pending changes first, so that the test does not run against outdated shapes.
    if (state_->physics && state_->needsBuild) state_->physics->flush();
    for (auto* f : state_->fixtures)
        if (f->TestPoint(toB2(world))) return true;
    return false;
}

void Collider2D::refresh() {
    if (!state_->physics) return;
    state_->needsBuild = true;
    state_->physics->needBuild();
}

void Collider2D::onActivate() {
    Physics2D* physics = Physics2D::current();
    if (!physics) {
        log().error("{} on '{}': no 2D physics module; the collider is not simulated", typeName(), object().path());
        return;
    }
    state_->physics = physics;
    physics->addCollider(this);
}

// The order matters: destroyShapes needs the physics pointer to destroy the own body, so the
// pointer is cleared last.
void Collider2D::onDeactivate() {
    destroyShapes();
    if (state_->physics) state_->physics->removeCollider(this);
    state_->physics = nullptr;
}

// Running this after an earlier deactivation does nothing more, since the fixtures and pointers
// are already cleared.
void Collider2D::onDestroy() { onDeactivate(); }

// Gathers the collider's own values that go into its fixtures. A subclass adds its dimensions
// through shapeKey(), which has room for four.
Collider2D::Key Collider2D::currentKey() const {
    const auto k = shapeKey();
    return {isTrigger ? 1.0f : 0.0f, friction, bounciness, density, offset.x, offset.y, k[0], k[1], k[2], k[3]};
}

// Only drops the pointer and leaves the fixture itself alone, unlike destroyShapes.
void Collider2D::forgetFixture(b2Fixture* f) {
    auto& s = *state_;
    s.fixtures.erase(std::remove(s.fixtures.begin(), s.fixtures.end(), f), s.fixtures.end());
    if (s.fixtures.empty()) s.rigidBody = nullptr;
    s.needsBuild = true;
}

// Fixtures go before the own body, because DestroyBody frees the fixtures still on it and would
// leave the pointers here dangling.
void Collider2D::destroyShapes() {
    auto& s = *state_;
    for (auto* f : s.fixtures) f->GetBody()->DestroyFixture(f);
    s.fixtures.clear();
    if (s.rigidBody && s.rigidBody->alive()) {
        s.rigidBody->state_->massDirty = true;
        if (s.physics) s.physics->needBuild();
    }
    s.rigidBody = nullptr;
    if (s.ownBody && s.physics) s.physics->box2dWorld().DestroyBody(s.ownBody);
    s.ownBody = nullptr;
}

// Puts an object with a standing own body back at its last accepted pose. When build() calls this,
// the own body is already gone, so the object is not moved and the collider stays without shapes.
void Collider2D::refusePose() {
    auto& s = *state_;
    if (!s.warnedRefused && s.physics) s.physics->noteRefused(object().path());
    s.warnedRefused = true;
    s.noted.clear();
    if (s.ownBody) setWorldPose(object(), s.lastPosition, s.lastRotation);
}

void Collider2D::build(Physics2D& physics) {
    auto& s = *state_;
    destroyShapes();
    s.needsBuild = false;
    s.key = currentKey();
    SceneObject& o = object();
    RigidBody2D* rb = o.getInParent<RigidBody2D>();
    b2Body* body = rb ? rb->state_->body : nullptr;
    const WorldPose pose = worldPose(o);
    const glm::vec3 wp = pose.position;
    const glm::quat wq = pose.rotation;
    glm::vec2 shift(0.0f);
    float angle = 0;
    if (body) {
        // On the body's own object the frames agree and shift and angle stay 0. For a body at (10,
        // 0) turned by 90 degrees, a child at (10, 2) turned by 120 gets shift (2, 0) and an angle
        // of 30 degrees.
        if (rb->owner() != &o) {
            // A collider below its body: place the shapes where the object sits in the body's frame.
            const b2Transform& t = body->GetTransform();
            const b2Vec2 local = b2MulT(t, b2Vec2(wp.x, wp.y));
            shift = toVec2(local);
            angle = planarAngle(wq) - t.q.GetAngle();
        }
    } else {
        // A rigid body that has no Box2D body yet counts as none, so the mass step at the end is
        // skipped for it.
        rb = nullptr;
        if (!usablePose(wp, wq) || !std::isfinite(planarAngle(wq))) {
            refusePose();
            return;
        }
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(wp.x, wp.y);
        def.angle = planarAngle(wq);
        s.ownBody = physics.box2dWorld().CreateBody(&def);
        s.lastPosition = wp;
        s.lastRotation = wq;
        s.noted.clear();
        body = s.ownBody;
    }
    b2FixtureDef proto;
    proto.friction = friction;
    proto.restitution = bounciness;
    proto.density = density;
    proto.isSensor = isTrigger;
    // colliderOf() reads this address back, so the fixtures must be gone before the collider is.
    proto.userData.pointer = reinterpret_cast<uintptr_t>(this);
    const glm::vec3 scale = o.lossyScale();
    FixtureMaker maker(body, proto, glm::vec2(scale.x, scale.y), angle, shift, s.fixtures, o);
    makeShapes(maker);
    // With every shape refused the collider does not attach, and the body's mass is not marked for
    // recomputing here.
    if (rb && !s.fixtures.empty()) {
        s.rigidBody = rb;
        rb->state_->massDirty = true;
    }
}

void Collider2D::inspect(Inspector& in) {
    in("isTrigger", isTrigger);
    // Box2D asserts on, or never settles with, negative or enormous material values.
    in("friction", friction, {0, 100});
    in("bounciness", bounciness, {0, 1});  // above 1 a bounce gains energy without end
    in("density", density, {0, 1e4});
    in("offset", offset);
}

}  // namespace eng
