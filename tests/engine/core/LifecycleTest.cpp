/*
 * Checks the order and timing of behaviour callbacks, deferred destruction, scene loads, cloning,
 * object search and transform composition on a real Engine. Most tests register a scene as a
 * lambda, load it with loadSceneNow, advance it with runFrames and compare the shared call log,
 * where a Recorder appends "label:event", with an exact list. That log is one static vector for
 * the whole process, so the fixture empties it first, and tests empty it again to look at a single
 * step. Since the comparisons are exact, an extra note or a changed order fails them.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace eng;
using test::callLog;
using test::Recorder;
using test::runFrames;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // The log outlives each test's engine, so entries left by an earlier test must go before this
    // one starts.
    void SetUp() override { callLog().clear(); }
    Engine e;
};

/// Index of an entry in the call log, or -1.
int at(const std::string& entry) {
    // Gives the first match only. The -1 for a missing entry is below every real index, so a check
    // like at(x) > at(y) also passes when y was never logged; y's presence has to be proved
    // separately.
    auto& l = callLog();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == entry) return int(i);
    return -1;
}

TEST_F(Lifecycle, SceneLoadCreatesAndActivatesEverythingBeforeAnyFirstFrame) {
    e.registerScene("A", [&] {
        auto* a = e.world().create("a");
        // The label is set after add, yet the log shows "a:create" and not the default "r:create":
        // callbacks of objects made in a scene function wait until that function has returned.
        a->add<Recorder>()->label = "a";
        auto* b = e.world().create("b", a);
        b->add<Recorder>()->label = "b";
        auto* hidden = e.world().create("hidden");
        hidden->add<Recorder>()->label = "hidden";
        hidden->setActive(false);
    });
    ASSERT_TRUE(e.loadSceneNow("A"));
    // One object is created and activated before the next begins, parent before child; it is not
    // all creates followed by all activates.
    EXPECT_EQ(callLog(), (std::vector<std::string>{"a:create", "a:activate", "b:create", "b:activate"}));
    runFrames(e, 3);
    // The load gives 4 entries and the two first-frame steps make 6. onFrame only counts ticks, so
    // running three frames adds nothing more.
    EXPECT_EQ(callLog().size(), 6u);
    EXPECT_GT(at("a:first"), at("b:activate"));
    EXPECT_GT(at("b:first"), at("b:activate"));
    // The inactive object's behaviour was never created.
    EXPECT_EQ(at("hidden:create"), -1);
    // The first frame step ran once; the frame step ran every frame after it.
    EXPECT_EQ(std::count(callLog().begin(), callLog().end(), "a:first"), 1);
    // Three frames give 3 ticks, so the frame that runs onFirstFrame also runs onFrame.
    EXPECT_EQ(e.world().find("a")->get<Recorder>()->ticks, 3);
}

TEST_F(Lifecycle, ActivationRunsOnEveryActivationAndParentsDeactivateChildren) {
    e.registerScene("A", [&] {
        auto* p = e.world().create("p");
        p->add<Recorder>()->label = "p";
        e.world().create("c", p)->add<Recorder>()->label = "c";
    });
    e.loadSceneNow("A");
    runFrames(e, 1);
    // Both pointers are taken while the objects are active, because find no longer returns c once
    // p is off.
    auto* p = e.world().find("p");
    auto* c = e.world().find("p/c");
    callLog().clear();
    p->setActive(false);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"p:deactivate", "c:deactivate"}));
    // The child's own flag is untouched; only the state combined with its ancestors changes. That
    // is why reactivating p alone brings c back.
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(e.world().find("c"), nullptr) << "search finds active objects only";
    int ticks = c->get<Recorder>()->ticks;
    runFrames(e, 2);
    EXPECT_EQ(c->get<Recorder>()->ticks, ticks) << "an inactive child gets no frame steps";
    callLog().clear();
    p->setActive(true);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"p:activate", "c:activate"}));
    runFrames(e, 1);
    EXPECT_EQ(callLog().size(), 2u) << "the first-frame step does not run again";
}

TEST_F(Lifecycle, DisabledBehaviourIsCreatedButNotActivatedUntilEnabled) {
    e.registerScene("A", [&] {
        auto* r = e.world().create("o")->add<Recorder>();
        r->label = "o";
        // This switches off the behaviour, not its object, so onCreate still runs while activation
        // and the first-frame step wait.
        r->setEnabled(false);
    });
    e.loadSceneNow("A");
    runFrames(e, 2);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"o:create"}));
    e.world().find("o")->get<Recorder>()->setEnabled(true);
    // The log is compared only after a frame, so the test fixes the order of activate and first,
    // but not whether activate already runs inside setEnabled.
    runFrames(e, 1);
    EXPECT_EQ(callLog(), (std::vector<std::string>{"o:create", "o:activate", "o:first"}));
}

TEST_F(Lifecycle, AddingToAnActiveObjectAtRunTimeCreatesAtOnce) {
    e.registerScene("A", [] {});
    // The empty scene is fully loaded by now, so the add below happens outside any scene function
    // and its callbacks are not held back.
    e.loadSceneNow("A");
    auto* o = e.world().create("late");
    o->add<Recorder>();  // created before any field can be set, as on an active object it must be
    EXPECT_EQ(callLog(), (std::vector<std::string>{"r:create", "r:activate"}));
    runFrames(e, 1);
    EXPECT_EQ(callLog().back(), "r:first");
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoEmpty) {
    e.registerScene("A", [&] {
        auto* a = e.world().create("a");
        a->add<Recorder>()->label = "a";
        e.world().create("child", a)->add<Recorder>()->label = "child";
    });
    e.loadSceneNow("A");
    runFrames(e, 1);
    auto* a = e.world().find("a");
    Handle<SceneObject> h(a);
    Handle<Recorder> hb(a->get<Recorder>());
    // Handles turn empty when their target is destroyed, while an InstanceRef keeps the instance
    // readable; exists() tells whether it is still live.
    InstanceRef<Recorder> keep(a->get<Recorder>());
    keep->ticks = 42;
    e.world().destroy(a);
    EXPECT_TRUE(h) << "still there until the end of the frame";
    callLog().clear();
    runFrames(e, 1);
    EXPECT_FALSE(h);
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(keep.exists());
    // At least 42 rather than exactly 42, since the object may still get a frame step in the frame
    // that ends with its destruction.
    EXPECT_GE(keep->ticks, 42) << "a kept reference still reads plain fields";
    EXPECT_EQ(keep->owner(), nullptr);
    // Deactivation goes parent first but destruction child first, so a parent's onDestroy runs
    // after those of its children.
    EXPECT_EQ(callLog(), (std::vector<std::string>{"a:deactivate", "child:deactivate", "child:destroy", "a:destroy"}));
    EXPECT_TRUE(e.world().roots().empty());
}

TEST_F(Lifecycle, SceneLoadDestroysTheOldSceneExceptSurvivors) {
    e.registerScene("A", [&] {
        e.world().create("old")->add<Recorder>()->label = "old";
        auto* keep = e.world().create("keeper");
        keep->survivesLoad = true;
        keep->add<Recorder>()->label = "keeper";
    });
    e.registerScene("B", [&] { e.world().create("new")->add<Recorder>()->label = "new"; });
    e.loadSceneNow("A");
    runFrames(e, 1);
    callLog().clear();
    EXPECT_TRUE(e.loadScene("B"));
    EXPECT_NE(e.world().find("old"), nullptr) << "the load waits for the end of the frame";
    runFrames(e, 1);
    EXPECT_EQ(e.world().find("old"), nullptr);
    EXPECT_NE(e.world().find("keeper"), nullptr);
    EXPECT_NE(e.world().find("new"), nullptr);
    EXPECT_EQ(e.sceneName(), "B");
    // Build indices follow the order of registration from zero: A is 0 and B is 1, so index 7
    // below names no scene.
    EXPECT_EQ(e.sceneBuildIndex(), 1);
    // The old scene is torn down before the new one is built, and the keeper logs nothing because
    // it is neither deactivated nor created again. There is no "new:first" yet, as the load comes
    // at the end of the frame.
    EXPECT_EQ(callLog(), (std::vector<std::string>{"old:deactivate", "old:destroy", "new:create", "new:activate"}));
    EXPECT_FALSE(e.loadScene("Nope"));
    EXPECT_FALSE(e.loadScene(7));
}

TEST_F(Lifecycle, CloneRemapsInternalReferencesAndKeepsExternalOnes) {
    e.registerScene("A", [&] {
        auto* outside = e.world().create("outside");
        auto* root = e.world().create("rig");
        auto* wheel = e.world().create("wheel", root);
        auto* r = root->add<Recorder>();
        r->label = "rig";
        r->target = wheel;
        r->peer = wheel->add<Recorder>();
        // This reference leaves the cloned subtree, while the rig's target and peer stay inside
        // it, so one clone covers both rules.
        wheel->get<Recorder>()->target = outside;
    });
    e.loadSceneNow("A");
    auto* rig = e.world().find("rig");
    // glm::quat takes w first by default, which makes (1, 0, 0, 0) the identity rotation.
    auto* copy = e.world().instantiate(*rig, glm::vec3(5, 1, 0), glm::quat(1, 0, 0, 0));
    auto* cr = copy->get<Recorder>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->target.get(), copy->child(0));
    EXPECT_EQ(cr->peer.get(), copy->child(0)->get<Recorder>());
    EXPECT_EQ(copy->child(0)->get<Recorder>()->target.get(), e.world().find("outside"));
    EXPECT_EQ(copy->position(), glm::vec3(5, 1, 0));
    EXPECT_EQ(cr->label, "rig");
    // The copy ran its own lifecycle.
    EXPECT_EQ(std::count(callLog().begin(), callLog().end(), "rig:create"), 2);
}

TEST_F(Lifecycle, SearchByNamePathTagAndType) {
    e.registerScene("A", [&] {
        auto* canvas = e.world().create("Canvas");
        auto* menu = e.world().create("MainMenu", canvas);
        auto* play = e.world().create("Play", menu);
        play->tag = "Button";
        play->add<Recorder>()->label = "play";
        auto* off = e.world().create("Off", menu);
        off->add<Recorder>();
        off->setActive(false);
    });
    e.loadSceneNow("A");
    EXPECT_EQ(e.world().find("Canvas/MainMenu/Play")->name, "Play");
    // A bare name is found at any depth: Play sits two levels down and is the same object as its
    // full path gives.
    EXPECT_EQ(e.world().find("Play"), e.world().find("Canvas/MainMenu/Play"));
    EXPECT_EQ(e.world().find("Canvas/MainMenu/Off"), nullptr);
    EXPECT_NE(e.world().findAny("Canvas/MainMenu/Off"), nullptr);
    EXPECT_EQ(e.world().findWithTag("Button")->name, "Play");
    EXPECT_EQ(e.world().findAllOfType<Recorder>().size(), 1u);
    EXPECT_EQ(e.world().findByTypeName("Recorder")->owner()->name, "Play");
    // With true, inactive objects count too, and the last argument is a zero-based index among the
    // matches: 0 is Play, 1 is Off.
    EXPECT_EQ(e.world().findByTypeName("Recorder", true, 1)->owner()->name, "Off");
    EXPECT_EQ(e.world().find("Canvas/MainMenu/Play")->path(), "Canvas/MainMenu/Play");
}

TEST_F(Lifecycle, TransformsComposeThroughParents) {
    auto* p = e.world().create("p");
    auto* c = e.world().create("c", p);
    p->setPosition({10, 0, 0});
    p->setEulerAngles({0, 0, 90});
    c->setLocalPosition({1, 0, 0});
    // The parent's 90 degree turn about z takes the local (1, 0, 0) to (0, 1, 0), and adding its
    // position (10, 0, 0) gives (10, 1, 0).
    glm::vec3 w = c->position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 1, 1e-5);
    EXPECT_NEAR(c->eulerAngles().z, 90, 1e-3);
    // Setting a world position has to undo the parent's pose: (0, 0, 3) less (10, 0, 0) is (-10,
    // 0, 3), and turning that back by 90 degrees gives the local position (0, 10, 3).
    c->setPosition({0, 0, 3});
    EXPECT_NEAR(c->position().x, 0, 1e-4);
    EXPECT_NEAR(c->position().z, 3, 1e-4);
    c->setEulerAngles({0, 0, -30});
    EXPECT_NEAR(c->eulerAngles().z, 330, 1e-3) << "angles read back in [0, 360)";
    c->setParent(nullptr);
    EXPECT_NEAR(c->position().z, 3, 1e-4) << "reparenting keeps the world pose";
    EXPECT_NEAR(c->eulerAngles().z, 330, 1e-3);
}

}  // namespace
