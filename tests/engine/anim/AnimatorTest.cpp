#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

using namespace eng;

namespace {

/// Stands in for a game behaviour that a clip event calls by name.
class StuntListener : public Behaviour {
    ENGINE_BEHAVIOUR(StuntListener)
public:
    int ends = 0;
    double lastEndTime = -1;
    void StuntEnd() {
        ++ends;
        lastEndTime = engine().time().time();
    }
    static void describe(TypeBuilder<StuntListener>& t) { t.op("StuntEnd", &StuntListener::StuntEnd); }
};

void run(Engine& e, double seconds, double dt = 0.01) {
    for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) e.frame(dt);
}

/// A rider root with an arm child, an idle state whose clip swings the arm (z 0 -> 90 degrees over 1 s,
/// looped) and a 0.5 s stunt clip that raises the arm's scale and calls StuntEnd at its end.
struct Rider {
    SceneObject* root;
    SceneObject* arm;
    Animator* anim;
    StuntListener* listener;

    explicit Rider(Engine& e) {
        root = e.world().create("bike");
        arm = e.world().create("Arm", e.world().create("Rider", root));
        auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
        idle->track("Rider/Arm", AnimProperty::RotationZ, {{0, 0}, {1, 90}});
        auto stunt = std::make_shared<AnimationClip>("stunt", 0.5f, false);
        stunt->track("Rider/Arm", AnimProperty::ScaleY, {{0, 1}, {0.5f, 2}});
        stunt->event(0.5f, "StuntEnd");
        auto c = std::make_shared<AnimatorController>("rider");
        int sIdle = c->addState("SittingIdle", idle);
        int sStunt = c->addState("Stunt1", stunt);
        c->onTrigger("SittingIdle", sIdle).onTrigger("Stunt1", sStunt);
        listener = root->add<StuntListener>();
        anim = root->add<Animator>();
        anim->controller = c;
    }
};

// Transitions from the current state and from any state are tried in the order they were added,
// and one added after the machine ran is taken too.
TEST(Animator, TransitionsAreTriedInTheOrderAddedWhereverTheyLeaveFrom) {
    for (bool anyFirst : {true, false}) {
        SCOPED_TRACE(anyFirst ? "from any state added first" : "from the state added first");
        Engine e;
        auto* o = e.world().create("o");
        auto clip = std::make_shared<AnimationClip>("c", 1.0f, true);
        auto c = std::make_shared<AnimatorController>();
        const int a = c->addState("A", clip), viaAny = c->addState("ViaAny", clip), viaA = c->addState("ViaA", clip);
        AnimTransition fromA;
        fromA.from = a;
        fromA.to = viaA;
        fromA.conditions.push_back(AnimCondition::trigger("go"));
        if (anyFirst) {
            c->onTrigger("go", viaAny);
            c->addTransition(fromA);
        } else {
            c->addTransition(fromA);
            c->onTrigger("go", viaAny);
        }
        auto* anim = o->add<Animator>();
        anim->controller = c;
        e.frame(0.01);
        ASSERT_EQ(anim->currentStateName(), "A");
        anim->setTrigger("go");
        e.frame(0.01);
        EXPECT_EQ(anim->currentStateName(), anyFirst ? "ViaAny" : "ViaA");
        // Added after the machine ran: the new transition out of the state it is in is taken.
        AnimTransition back;
        back.from = anyFirst ? viaAny : viaA;
        back.to = a;
        back.conditions.push_back(AnimCondition::intEquals("home", 1));
        c->addTransition(back);
        anim->setInteger("home", 1);
        e.frame(0.01);
        EXPECT_EQ(anim->currentStateName(), "A");
    }
}

// Tracks on several objects, interleaved in the clip: each object gets all of its own components
// (two angles of one rotation compose), and of two tracks on one component the later one wins.
TEST(Animator, InterleavedTracksPoseEachObjectWithAllOfItsComponents) {
    Engine e;
    auto* root = e.world().create("root");
    auto* a = e.world().create("A", root);
    auto* b = e.world().create("B", root);
    b->setLocalPosition({0, 7, 0});
    auto clip = std::make_shared<AnimationClip>("c", 1.0f, true);
    clip->track("A", AnimProperty::RotationZ, {{0, 30}})
        .track("B", AnimProperty::PositionX, {{0, 2}})
        .track("A", AnimProperty::RotationX, {{0, 10}})
        .track("B", AnimProperty::ScaleY, {{0, 3}})
        .track("B", AnimProperty::PositionX, {{0, 5}});
    auto c = std::make_shared<AnimatorController>();
    c->addState("S", clip);
    root->add<Animator>()->controller = c;
    e.frame(0.01);
    const glm::vec3 ea = a->localEulerAngles();
    EXPECT_NEAR(ea.z, 30, 1e-3);
    EXPECT_NEAR(ea.x, 10, 1e-3);
    EXPECT_EQ(b->localPosition(), glm::vec3(5, 7, 0)) << "the later x track wins; y is left as it was";
    EXPECT_EQ(b->localScale(), glm::vec3(1, 3, 1));
    EXPECT_EQ(a->localPosition(), glm::vec3(0)) << "no track moves A";
}

TEST(Animator, DisabledMachineHoldsItsPoseAndIgnoresTriggers) {
    Engine e;
    Rider r(e);
    run(e, 0.5);
    float held = r.arm->localEulerAngles().z;
    EXPECT_NEAR(held, 45, 1.5);
    r.anim->setEnabled(false);
    r.anim->setTrigger("Stunt1");
    run(e, 1.0);
    EXPECT_EQ(r.arm->localEulerAngles().z, held) << "the pose holds";
    EXPECT_EQ(r.anim->currentStateName(), "SittingIdle");
    EXPECT_FALSE(r.anim->isTriggerSet("Stunt1")) << "a trigger fired while disabled is cleared with its frame";
    r.anim->setEnabled(true);
    run(e, 0.2);
    EXPECT_EQ(r.anim->currentStateName(), "SittingIdle") << "and does not fire on re-enable";
    EXPECT_NEAR(r.arm->localEulerAngles().z, held + 18, 1.5) << "the clip resumes where it was held";
}

// A step of millions of cycles (a speed near a float's limit, set without a script's range check)
// ends at once, keeps a pose inside the clip and fires a looping clip's events only a few times.
TEST(Animator, AHugeStepOfALoopingClipEnds) {
    Engine e;
    Rider r(e);
    auto loop = std::make_shared<AnimationClip>("spin", 0.5f, true);
    loop->track("Rider/Arm", AnimProperty::RotationZ, {{0, 0}, {0.5f, 90}});
    loop->event(0.25f, "StuntEnd");
    auto c = std::make_shared<AnimatorController>("spinner");
    c->addState("Spin", loop);
    r.anim->controller = c;
    run(e, 0.05);
    r.anim->speed = 3.4e38f;
    run(e, 0.05);
    EXPECT_LE(r.listener->ends, 4 * 5 + 1) << "a few cycles' events a step, not one per cycle";
    const float z = r.arm->localEulerAngles().z;
    EXPECT_TRUE(std::isfinite(z));
    EXPECT_LE(std::fabs(z), 90.5f);
}

TEST(Animator, ClipEventAtTheEndFiresOnceInGameTime) {
    Engine e;
    Rider r(e);
    run(e, 0.1);
    e.time().setTimeScale(0.5);
    double start = e.time().time();
    r.anim->setTrigger("Stunt1");
    run(e, 0.5);
    EXPECT_EQ(r.listener->ends, 0) << "0.5 s of real time is only 0.25 s of the clip at time scale 0.5";
    run(e, 2.0);
    EXPECT_EQ(r.listener->ends, 1) << "the end event fires once, though the clip stays at its end";
    EXPECT_NEAR(r.listener->lastEndTime - start, 0.5, 0.011);
    EXPECT_NEAR(r.arm->localScale().y, 2.0f, 1e-5) << "the pose holds the clip's last key";
    // Firing the trigger of the state that is playing would restart it; firing idle twice is harmless.
    r.anim->setTrigger("SittingIdle");
    r.anim->setTrigger("SittingIdle");
    run(e, 0.02);
    EXPECT_EQ(r.anim->currentStateName(), "SittingIdle");
    run(e, 0.1);
    EXPECT_FALSE(r.anim->isTriggerSet("SittingIdle")) << "a trigger for the playing state is not kept";
    r.anim->setTrigger("Stunt1");
    run(e, 1.2);
    EXPECT_EQ(r.listener->ends, 2) << "a new run of the stunt ends with its own event";
}

TEST(Animator, AHeldPoseIsPutBackOnlyWhereSomethingElseMovedItsBones) {
    struct Case {
        const char* edit;
        std::function<void(SceneObject&)> apply;
        glm::vec3 scale;  // the arm's scale a frame later: the clip drives only its y
        glm::vec3 position;
        float turn;  // the arm's z angle a frame later; the stunt does not drive it
    };
    const Case cases[] = {
        {"nothing", [](SceneObject&) {}, {1, 2, 1}, {0, 0, 0}, -1},
        {"scale reset",
         [](SceneObject& a) {
             a.setLocalScale({1, 1, 1});
         },
         {1, 2, 1},
         {0, 0, 0},
         -1},
        {"scale stretched",
         [](SceneObject& a) {
             a.setLocalScale({3, 0.5f, 1});
         },
         {3, 2, 1},
         {0, 0, 0},
         -1},
        {"turned",
         [](SceneObject& a) {
             a.setLocalEulerAngles({0, 0, 10});
         },
         {1, 2, 1},
         {0, 0, 0},
         10},
        {"moved",
         [](SceneObject& a) {
             a.setLocalPosition({1, 2, 0});
         },
         {1, 2, 1},
         {1, 2, 0},
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        Engine e;
        Rider r(e);
        r.anim->setTrigger("Stunt1");
        run(e, 1.0);  // the stunt has ended and holds its last pose
        ASSERT_EQ(r.anim->currentStateName(), "Stunt1");
        ASSERT_EQ(r.arm->localScale(), glm::vec3(1, 2, 1));
        const float turn = c.turn < 0 ? r.arm->localEulerAngles().z : c.turn;
        c.apply(*r.arm);
        run(e, 0.02);
        EXPECT_EQ(r.arm->localScale(), c.scale);
        EXPECT_EQ(r.arm->localPosition(), c.position);
        EXPECT_NEAR(r.arm->localEulerAngles().z, turn, 1e-4);
        // Paused, the clip's time stands still: the edit is undone all the same.
        e.time().setTimeScale(0);
        c.apply(*r.arm);
        run(e, 0.02);
        EXPECT_EQ(r.arm->localScale(), c.scale) << "paused";
    }
}

// Objects whose samples do not change are left alone from frame to frame; each case changes one
// thing between two frames, and the pose must show it as a fresh machine would.
TEST(Animator, APoseLeftAloneStillFollowsEveryChange) {
    struct Fixture {
        Engine e;
        SceneObject* root;
        SceneObject* a;  // a moving x and a constant z turn
        SceneObject* b;  // constant tracks only
        Animator* anim;
        std::shared_ptr<AnimatorController> other;  // the same tracks at other constant values
    };
    auto controllerWith = [](float turn, float scale) {
        auto clip = std::make_shared<AnimationClip>("c", 1.0f, true);
        clip->track("A", AnimProperty::PositionX, {{0, 0}, {1, 1}})
            .track("A", AnimProperty::RotationZ, {{0, turn}, {1, turn}})
            .track("B", AnimProperty::ScaleY, {{0, scale}, {0.5f, scale}})
            .track("B", AnimProperty::PositionY, {{0, 2}});
        auto c = std::make_shared<AnimatorController>();
        c->addState("S", clip);
        return c;
    };
    struct Case {
        const char* change;
        std::function<void(Fixture&)> apply;
        float turn, scale;  // A's z angle and B's y scale after the next frame
        glm::vec3 bPosition;
        float bTurn;  // no track turns B
    };
    const Case cases[] = {
        {"nothing", [](Fixture&) {}, 30, 3, {0, 2, 0}, 0},
        {"a constant object moved and turned",
         [](Fixture& f) {
             f.b->setLocalPosition({5, 5, 5});
             f.b->setLocalEulerAngles({0, 0, 40});
         },
         30,
         3,
         {5, 2, 5},
         40},
        {"the controller replaced by one with as many tracks",
         [](Fixture& f) { f.anim->controller = f.other; },
         50,
         4,
         {0, 2, 0},
         0},
        {"paused, a constant object scaled",
         [](Fixture& f) {
             f.e.time().setTimeScale(0);
             f.b->setLocalScale({1, 1, 1});
         },
         30,
         3,
         {0, 2, 0},
         0},
        {"paused, the moving object moved and turned",
         [](Fixture& f) {
             f.e.time().setTimeScale(0);
             f.a->setLocalPosition({9, 0, 0});
             f.a->setLocalEulerAngles({0, 0, 0});
         },
         30,
         3,
         {0, 2, 0},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Fixture f;
        f.root = f.e.world().create("root");
        f.a = f.e.world().create("A", f.root);
        f.b = f.e.world().create("B", f.root);
        f.anim = f.root->add<Animator>();
        f.anim->controller = controllerWith(30, 3);
        f.other = controllerWith(50, 4);
        run(f.e, 0.3);
        c.apply(f);
        run(f.e, 0.01);
        EXPECT_EQ(f.a->localPosition().x, float(f.anim->stateTime())) << "the moving track";
        EXPECT_NEAR(f.a->localEulerAngles().z, c.turn, 1e-3);
        EXPECT_EQ(f.b->localScale(), glm::vec3(1, c.scale, 1));
        EXPECT_EQ(f.b->localPosition(), c.bPosition);
        EXPECT_NEAR(f.b->localEulerAngles().z, c.bTurn, 1e-3);
        run(f.e, 0.05);
        EXPECT_EQ(f.b->localScale(), glm::vec3(1, c.scale, 1)) << "and it stays";
    }
}

}  // namespace
