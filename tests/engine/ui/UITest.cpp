// Interface behaviour: buttons and their bindings, presses and releases, the selected element, the
// text field, fades, and the canvas's mapping from design units to the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"

using namespace eng;

namespace {

// Records what reaches it, either through a button's binding or as a pointer callback on its own
// object. The starting values matter: level is -1 and name is empty, so a test can tell an
// operation that never ran from one that ran with 0.
class Target : public Behaviour {
    ENGINE_BEHAVIOUR(Target)
public:
    int hits = 0, level = -1, downs = 0, ups = 0;
    float amount = 0;
    std::string name;
    void Hit() { ++hits; }
    void SelectLevel(int n) { level = n; }
    void StringName(const std::string& s) { name = s; }
    void Amount(float f) { amount = f; }
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
    // Bindings find an operation by the string given here, so these names must match the ones the
    // tests pass to ClickBinding.
    static void describe(TypeBuilder<Target>& t) {
        t.op("Hit", &Target::Hit).op("SelectLevel", &Target::SelectLevel).op("StringName", &Target::StringName);
        t.op("Amount", &Target::Amount);
    }
};

// Gives each test a canvas and a Target called sink, in an engine of its own, since the framework
// builds a new fixture object per test. Screen and EventSystem are reached statically and outlive
// that engine, so they are set at the start. At 1280 x 720 one design unit is one pixel, which
// lets the tests mix the two when they offset a point.
class UI : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(1280, 720);
        EventSystem::reset();
        canvas = e.world().create("Canvas");
        canvas->add<Canvas>();
        sink = e.world().create("Sink")->add<Target>();
    }
    // Runs before the fixture's engine is destroyed, so the selected and pressed elements are let
    // go while their objects still exist.
    void TearDown() override { EventSystem::reset(); }

    // A button of 200 x 80 design units centred at (x, y) from the canvas centre.
    Button* makeButton(const std::string& name, float x, float y) {
        SceneObject* o = e.world().create(name, canvas);
        o->setLocalPosition({x, y, 0});
        o->add<UIRect>()->size = {200, 80};
        // The image is what a press lands on: without a graphic the hit test passes the element
        // over.
        o->add<Image>();
        return o->add<Button>();
    }

    Engine e;
    SceneObject* canvas = nullptr;
    Target* sink = nullptr;
};

// Each case gets a target of its own, so the fields its operation does not touch must still hold
// their starting values. SelectLevel with 3, for example, must leave hits at 0 and name empty.
TEST_F(UI, TapFiresEachBindingWithItsArgument) {
    struct Case {
        const char* op;
        OpArg arg;
        int wantHits, wantLevel;
        const char* wantName;
        float wantAmount;
    };
    const Case cases[] = {
        {"Hit", {}, 1, -1, "", 0},
        {"SelectLevel", 3, 0, 3, "", 0},
        {"StringName", std::string("Store"), 0, -1, "Store", 0},
        {"Amount", 0.25f, 0, -1, "", 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        auto* t = e.world().create(std::string("T") + c.op)->add<Target>();
        Button* b = makeButton(std::string("B") + c.op, 0, 0);
        b->addOnClick(ClickBinding::call(*t, c.op, c.arg));
        EXPECT_TRUE(tapButton(*b));
        EXPECT_EQ(t->hits, c.wantHits);
        EXPECT_EQ(t->level, c.wantLevel);
        EXPECT_EQ(t->name, c.wantName);
        EXPECT_FLOAT_EQ(t->amount, c.wantAmount);
        EXPECT_EQ(b->clickCount(), 1);
    }
}

// These bindings name a scene object and an operation instead of one behaviour. The second also
// gives a behaviour type to narrow it to. Both hang on one button, so a single tap has to run the
// two of them.
TEST_F(UI, BindingsBySendMessageReachEveryBehaviourOrOneType) {
    SceneObject* o = e.world().create("Multi");
    auto* a = o->add<Target>();
    Button* b = makeButton("Send", 0, 0);
    b->addOnClick(ClickBinding::send(*o, "SelectLevel", 7));
    b->addOnClick(ClickBinding::send(*o, "Hit", {}, "Target"));
    ASSERT_TRUE(tapButton(*b));
    EXPECT_EQ(a->level, 7);
    EXPECT_EQ(a->hits, 1);
}

TEST_F(UI, ARefusingButtonDoesNotFireByTapOrPointer) {
    Button* b = makeButton("Locked", 0, 0);
    b->addOnClick(ClickBinding::call(*sink, "Hit"));
    // The tap and the pointer are tried separately because they enter by different calls; neither
    // may fire the binding, leave the button pressed or select it.
    b->interactable = false;
    EXPECT_FALSE(tapButton(*b));
    glm::vec2 centre = elementScreenCenter(b->object());
    UIInput::pointerDown(centre);
    EXPECT_FALSE(UIInput::pointerUp(centre));
    EXPECT_EQ(sink->hits, 0);
    EXPECT_FALSE(b->pressed());
    EXPECT_NE(EventSystem::selected(), &b->object());

    // Made interactable again first, so that being inactive is the only reason left for the tap to
    // be refused.
    b->interactable = true;
    b->object().setActive(false);
    EXPECT_FALSE(tapButton(*b));
    EXPECT_EQ(sink->hits, 0);
}

TEST_F(UI, AButtonTintsItsOwnGraphicWhilePressedOrDisabledAndFollowsAReplacedOne) {
    Button* b = makeButton("Tinted", 0, 0);
    auto* image = b->object().get<Image>();
    const glm::vec2 c = elementScreenCenter(b->object());
    // The pressed tint must show as soon as the press is handled, and white must return on
    // release; no frame runs in between.
    ASSERT_TRUE(UIInput::pointerDown(c));
    EXPECT_EQ(image->tint(), b->pressedTint);
    UIInput::pointerUp(c);
    EXPECT_EQ(image->tint(), Color::white());
    b->interactable = false;
    // Clearing the flag does not by itself have to recolour anything, so the late-frame step is
    // called by hand to bring the tint up to date.
    b->onLateFrame();
    EXPECT_EQ(image->tint(), b->disabledTint);

    // The graphic goes and another takes its place: the new one is tinted.
    e.world().destroy(image);
    // destroy only queues the removal, and the flush carries it out. After it the old image
    // pointer must not be used, by this test or by the button, which has to find the new graphic
    // on its object.
    e.world().flushDestroys();
    auto* second = b->object().add<Image>();
    b->onLateFrame();
    EXPECT_EQ(second->tint(), b->disabledTint);
    b->interactable = true;
    b->onLateFrame();
    EXPECT_EQ(second->tint(), Color::white());
}

TEST_F(UI, PressAndReleaseInsideClicksAndSelectsReleaseOutsideDoesNot) {
    Button* b = makeButton("Play", 100, 50);
    b->addOnClick(ClickBinding::call(*sink, "Hit"));
    // The watcher sits on the button's own object and counts pointer callbacks, while sink only
    // hears the click binding. That separates a release from a click.
    auto* watcher = b->object().add<Target>();
    glm::vec2 c = elementScreenCenter(b->object());
    // Design y points up and screen y points down: 640 + 100 = 740 across and 360 - 50 = 310 down.
    EXPECT_FLOAT_EQ(c.x, 740.0f);
    EXPECT_FLOAT_EQ(c.y, 310.0f);

    ASSERT_TRUE(UIInput::pointerDown(c));
    EXPECT_TRUE(b->pressed());
    EXPECT_EQ(EventSystem::selected(), &b->object());
    // The element reaches 100 units sideways and 40 up and down from its centre, so an offset of
    // (90, 30) is still on it.
    EXPECT_TRUE(UIInput::pointerUp(c + glm::vec2(90, 30)));  // still inside 200 x 80
    EXPECT_EQ(sink->hits, 1);
    EXPECT_EQ(watcher->downs, 1);
    EXPECT_EQ(watcher->ups, 1);

    UIInput::pointerDown(c);
    // The second press began on the button but ends near the screen's corner, so it must not count
    // as a click.
    EXPECT_FALSE(UIInput::pointerUp({5, 5}));
    EXPECT_EQ(sink->hits, 1);
    EXPECT_EQ(watcher->ups, 2);  // the release still reaches the pressed element
    EXPECT_FALSE(UIInput::pointerDown({5, 5}));
}

TEST_F(UI, TheTopMostElementTakesThePressAndScaledElementsHitWhereTheyAreDrawn) {
    Button* under = makeButton("Under", 0, 0);
    Button* over = makeButton("Over", 50, 0);
    under->addOnClick(ClickBinding::call(*sink, "SelectLevel", 1));
    over->addOnClick(ClickBinding::call(*sink, "SelectLevel", 2));
    // The lower button spans x from -100 to 100 and the upper one from -50 to 150, so x = -40 lies
    // on both.
    glm::vec2 shared = elementScreenCenter(under->object()) - glm::vec2(40, 0);
    UIInput::pointerDown(shared);
    UIInput::pointerUp(shared);
    EXPECT_EQ(sink->level, 2);

    // Shrunk to half about its centre, the upper button no longer covers the shared point.
    over->object().setLocalScale({0.5f, 0.5f, 1});
    UIInput::pointerDown(shared);
    UIInput::pointerUp(shared);
    EXPECT_EQ(sink->level, 1);
}

// The hit test tells graphics from other behaviours by class: each kind of element, met in any order,
// takes a press only through a graphic of its own.
TEST_F(UI, APressHitsAnElementThroughAnyKindOfGraphicAndNeverThroughOtherBehaviours) {
    // What is put on an element beside its Target. RaycastOff is an image with its raycastTarget
    // flag cleared, to show that a graphic by itself is not enough.
    enum class Look { Image, Text, NoGraphic, RaycastOff };
    struct Case {
        Look look;
        bool hit;
        const char* name;
    };
    const Case cases[] = {{Look::NoGraphic, false, "no graphic"},
                          {Look::Image, true, "image"},
                          {Look::Text, true, "text"},
                          {Look::RaycastOff, false, "image that catches no presses"},
                          {Look::Image, true, "image again"}};
    // Elements are 150 wide and 250 apart, running from x = -500 to 500. They never overlap and
    // all fit on the 1280-wide canvas, so each press can meet only its own case's element.
    float x = -500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* o = e.world().create(c.name, canvas);
        o->setLocalPosition({x, 0, 0});
        o->add<UIRect>()->size = {150, 80};
        auto* target = o->add<Target>();  // a behaviour that is not a graphic, ahead of the graphic
        if (c.look == Look::Image || c.look == Look::RaycastOff) o->add<Image>()->raycastTarget = c.look == Look::Image;
        if (c.look == Look::Text) {
            auto* t = o->add<Text>();
            t->text = "Go";
            t->raycastTarget = true;  // texts catch none by default
        }
        const glm::vec2 at = elementScreenCenter(*o);
        EXPECT_EQ(UIInput::pointerDown(at), c.hit);
        UIInput::pointerUp(at);
        // The Target's count shows that the press was delivered to the element, beyond what
        // pointerDown returned.
        EXPECT_EQ(target->downs, c.hit ? 1 : 0);
        x += 250;
    }
}

// The hit test answers the element drawn last under the point: children over their parent, later
// siblings (and everything below them) over earlier ones; inactive elements and graphics that catch
// no presses are passed over, and children are not clipped to their parent.
TEST_F(UI, APressTakesTheElementDrawnLastUnderThePointAtAnyDepth) {
    // Builds an element with a graphic at a position relative to its parent's centre. Creation
    // order is sibling order, and the later sibling is drawn on top, so the order of the calls
    // below is part of the test.
    auto element = [&](const char* name, SceneObject* parent, glm::vec2 at, glm::vec2 size, bool catches = true) {
        SceneObject* o = e.world().create(name, parent);
        o->setLocalPosition({at.x, at.y, 0});
        o->add<UIRect>()->size = size;
        o->add<Image>()->raycastTarget = catches;
        return o;
    };
    SceneObject* panel = element("Panel", canvas, {0, 0}, {400, 400});
    SceneObject* left = element("Left", panel, {-100, 0}, {100, 100});
    SceneObject* mid = element("Mid", panel, {-50, 0}, {100, 100});
    // Covers Mid exactly and is drawn over it, but catches nothing, so a press at x = -75 has to
    // fall through to Mid.
    element("Glass", mid, {0, 0}, {100, 100}, false);
    SceneObject* side = element("Side", canvas, {150, 0}, {100, 100});
    // Centred at (150, 100) on the canvas, so it spans y from 70 to 130, while its parent Side
    // stops at 50. The point (150, 120) is therefore on Tail but off Side.
    SceneObject* tail = element("Tail", side, {0, 100}, {60, 60});
    // Last on the canvas and large enough to cover every point tried below, so it would win each
    // of them if inactive elements counted.
    element("Hidden", canvas, {0, 0}, {1000, 1000})->setActive(false);

    struct Case {
        glm::vec2 at;  // design units from the canvas centre
        SceneObject* hit;
        const char* name;
    };
    const Case cases[] = {{{-130, 0}, left, "a child over its parent"},
                          {{-75, 0}, mid, "a later child over an earlier one, through a glass"},
                          {{150, 0}, side, "a later sibling over the panel"},
                          {{150, 120}, tail, "a child outside its parent"},
                          {{150, -120}, panel, "the panel alone"},
                          {{180, 180}, panel, "the panel's corner"},
                          {{300, 300}, nullptr, "outside every element"}};
    Canvas* c = canvas->get<Canvas>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Canvas coordinates start at a corner, so half the canvas size is added to turn an offset
        // from the centre into a canvas point.
        EXPECT_EQ(UIInput::hitTest(c->toScreen(c->size() * 0.5f + k.at)), k.hit);
    }
}

// The hit test keeps which parts of a canvas catch presses. Each change that makes a part catch, or
// stop catching, is seen by the very next press: here an element over a catching backdrop, changed
// after two presses on it.
TEST_F(UI, APartThatStartsOrStopsCatchingPressesIsSeenByTheNextPress) {
    // Group has no graphic and holds Leaf, the element under test. Stray starts at the root of the
    // world, outside the canvas, until a case moves it in.
    struct Parts {
        SceneObject *group, *leaf, *stray;
        Image* image;  // the leaf's
    };
    // One change to the scene: before sets the starting state, change makes the step under test,
    // and the two names say which element the same point must hit on either side of it. Names are
    // compared because every case builds its objects anew.
    struct Case {
        const char* name;
        std::function<void(Parts&)> before, change;
        const char* hitBefore;
        const char* hitAfter;
    };
    // Used both as a starting state, so that a change can make the part catch again, and as the
    // change itself.
    auto off = [](Parts& p) { p.image->raycastTarget = false; };
    auto none = [](Parts&) {};
    const Case cases[] = {
        {"its graphic starts catching", off, [](Parts& p) { p.image->raycastTarget = true; }, "Back", "Leaf"},
        {"the flag is set as a field", off,
         [](Parts& p) {
             // Writes the flag by name through inspect instead of assigning the member, so a
             // change made by that route has to be noticed too.
             FieldWriter w("raycastTarget", Value(true));
             p.image->inspect(w);
         },
         "Back", "Leaf"},
        {"a catching graphic is added", off, [](Parts& p) { p.leaf->add<Image>(); }, "Back", "Leaf"},
        {"its graphic is enabled", [](Parts& p) { p.image->setEnabled(false); },
         [](Parts& p) { p.image->setEnabled(true); }, "Back", "Leaf"},
        {"it is activated", [](Parts& p) { p.leaf->setActive(false); }, [](Parts& p) { p.leaf->setActive(true); },
         "Back", "Leaf"},
        {"its parent is activated", [](Parts& p) { p.group->setActive(false); },
         [](Parts& p) { p.group->setActive(true); }, "Back", "Leaf"},
        {"a catching child is made in a part that caught nothing", off,
         [this](Parts& p) {
             // The group caught nothing until now, since Leaf's flag is off, so the new child must
             // make a part that could be skipped count again.
             SceneObject* o = e.world().create("New", p.group);
             o->add<UIRect>()->size = {100, 100};
             o->add<Image>();
         },
         "Back", "New"},
        {"a catching element is moved in from outside the canvas", off,
         [](Parts& p) { p.stray->setParent(p.group, false); }, "Back", "Stray"},
        {"its graphic stops catching", none, off, "Leaf", "Back"},
        {"its graphic is disabled", none, [](Parts& p) { p.image->setEnabled(false); }, "Leaf", "Back"},
        {"it is deactivated", none, [](Parts& p) { p.leaf->setActive(false); }, "Leaf", "Back"},
        {"its parent is deactivated", none, [](Parts& p) { p.group->setActive(false); }, "Leaf", "Back"},
        {"it is destroyed", none, [this](Parts& p) { e.world().destroyImmediate(p.leaf); }, "Leaf", "Back"},
        {"it is moved out of the canvas", none, [](Parts& p) { p.leaf->setParent(nullptr, false); }, "Leaf", "Back"},
    };
    Canvas* c = canvas->get<Canvas>();
    const glm::vec2 at = c->toScreen(c->size() * 0.5f);
    auto hitName = [&] {
        // hitTest only asks what lies under the point; it presses and selects nothing, so it can
        // be repeated without altering the case.
        SceneObject* hit = UIInput::hitTest(at);
        return std::string(hit ? hit->name : "nothing");
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneObject* back = e.world().create("Back", canvas);
        back->add<UIRect>()->size = {400, 400};
        back->add<Image>();
        Parts p{};
        p.group = e.world().create("Group", canvas);
        p.group->add<UIRect>()->size = {200, 200};
        p.leaf = e.world().create("Leaf", p.group);
        p.leaf->add<UIRect>()->size = {100, 100};
        p.image = p.leaf->add<Image>();
        p.stray = e.world().create("Stray");
        p.stray->add<UIRect>()->size = {100, 100};
        p.stray->add<Image>();
        // Held before the change, which may destroy some of them.
        const Handle<SceneObject> made[] = {Handle<SceneObject>(back), Handle<SceneObject>(p.group),
                                            Handle<SceneObject>(p.leaf), Handle<SceneObject>(p.stray)};
        k.before(p);
        EXPECT_EQ(hitName(), k.hitBefore);
        // Asked a second time on purpose: the first call gives the hit test a chance to keep its
        // answer, and the change must then overrule it.
        EXPECT_EQ(hitName(), k.hitBefore);
        k.change(p);
        // No frame is run after the change, so the update cannot wait for a per-frame refresh.
        EXPECT_EQ(hitName(), k.hitAfter);
        // An object the case has already destroyed gives a null handle and is skipped. Whatever
        // remained would lie under the next case's point.
        for (const auto& o : made)
            if (SceneObject* left = o.get()) e.world().destroyImmediate(left);
    }
}

// A press at the same place as earlier ones is answered from what the hit test kept only while no
// frame it rests on changed: here an element over a catching backdrop, pressed twice, then changed.
TEST_F(UI, APressAtTheSamePlaceSeesAnElementThatMovedOrChangedShape) {
    // Every change here alters where Leaf lies and leaves its catching flags alone. The pressed
    // point is the canvas centre, worked out before the change; Back spans 200 units each way
    // around it and Leaf starts with 50.
    struct Case {
        const char* name;
        std::function<void(SceneObject&group, SceneObject&leaf, UIRect&rect)> before, change;
        const char* hitBefore;
        const char* hitAfter;
    };
    auto none = [](SceneObject&, SceneObject&, UIRect&) {};
    const Case cases[] = {
        {"moved away", none,
         [](SceneObject&, SceneObject& l, UIRect&) {
             // Leaf now spans x from 250 to 350, clear of the centre.
             l.setLocalPosition({300, 0, 0});
         },
         "Leaf", "Back"},
        {"its parent moved", none,
         [](SceneObject& g, SceneObject&, UIRect&) {
             // Leaf's own frame is untouched, yet it moves up with its parent, so the kept answer
             // must rest on the ancestors' frames as well.
             g.setLocalPosition({0, 300, 0});
         },
         "Leaf", "Back"},
        {"scaled to nothing", none,
         [](SceneObject&, SceneObject& l, UIRect&) {
             // The whole rectangle collapses onto the very point being pressed, and must still not
             // be hit.
             l.setLocalScale({0, 0, 1});
         },
         "Leaf", "Back"},
        {"turned across the point",
         [](SceneObject&, SceneObject& l, UIRect& r) {
             // A bar 20 units high and centred at y = 60 spans y from 50 to 70 and misses the
             // centre.
             r.size = {300, 20};
             l.setLocalPosition({0, 60, 0});
         },
         [](SceneObject&, SceneObject& l, UIRect&) {
             // A quarter turn stands the bar upright: 10 units to each side of x = 0, and from y =
             // -90 to 210, which takes in the centre.
             l.setLocalEulerAngles({0, 0, 90});
         },
         "Back", "Leaf"},
        {"shrunk",
         [](SceneObject&, SceneObject& l, UIRect&) {
             // At x = 30 and 100 wide, Leaf spans -20 to 80 and covers the centre. Cut to 20 wide
             // by the change, it spans 20 to 40 and does not.
             l.setLocalPosition({30, 0, 0});
         },
         [](SceneObject&, SceneObject&, UIRect& r) {
             r.size = {20, 20};
         },
         "Leaf", "Back"},
        {"its pivot moved", none,
         [](SceneObject&, SceneObject&, UIRect& r) {
             // A pivot of 1.5 lies beyond the rectangle's edge, so the 100-unit side runs from
             // -150 to -50 relative to the element's position.
             r.pivot = {1.5f, 1.5f};
         },
         "Leaf", "Back"},
        {"its anchor moved", none,
         [](SceneObject&, SceneObject&, UIRect& r) {
             // The anchor goes from the middle of the 200-unit parent to its corner and carries
             // Leaf 100 units along each axis, so it spans 50 to 150.
             r.anchor = {1, 1};
         },
         "Leaf", "Back"},
        {"it fills its parent",
         [](SceneObject&, SceneObject& l, UIRect& r) {
             // Ten units wide at x = 60, Leaf misses the centre until it takes on its parent's 200
             // x 200 size.
             r.size = {10, 10};
             l.setLocalPosition({60, 0, 0});
         },
         [](SceneObject&, SceneObject&, UIRect& r) { r.fillParent = true; }, "Back", "Leaf"},
        {"the screen widened", none, [](SceneObject&, SceneObject&, UIRect&) { Screen::setSize(1600, 720); }, "Leaf",
         "Back"},
    };
    Canvas* c = canvas->get<Canvas>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The last case widens the screen, which shifts the canvas centre from x = 640 to 800 and
        // Leaf with it. The size is therefore set before the point is computed, and again after
        // the loop.
        Screen::setSize(1280, 720);
        const glm::vec2 at = c->toScreen(c->size() * 0.5f);
        SceneObject* back = e.world().create("Back", canvas);
        back->add<UIRect>()->size = {400, 400};
        back->add<Image>();
        SceneObject* group = e.world().create("Group", canvas);
        group->add<UIRect>()->size = {200, 200};
        SceneObject* leaf = e.world().create("Leaf", group);
        UIRect* rect = leaf->add<UIRect>();
        rect->size = {100, 100};
        leaf->add<Image>();
        k.before(*group, *leaf, *rect);
        // As in the test above, the second query may be answered from what the first one kept.
        for (int n = 0; n < 2; ++n) {
            SceneObject* hit = UIInput::hitTest(at);
            EXPECT_EQ(hit ? hit->name : "nothing", k.hitBefore);
        }
        k.change(*group, *leaf, *rect);
        SceneObject* hit = UIInput::hitTest(at);
        EXPECT_EQ(hit ? hit->name : "nothing", k.hitAfter);
        e.world().destroyImmediate(back);
        e.world().destroyImmediate(group);
    }
    Screen::setSize(1280, 720);
}

TEST_F(UI, TypingBackspaceAndALongPasteKeepTwentyWholeCharacters) {
    SceneObject* fo = e.world().create("Name", canvas);
    fo->add<UIRect>()->size = {400, 60};
    fo->add<Image>();
    auto* label = e.world().create("Label", fo)->add<Text>();
    auto* field = fo->add<InputField>();
    // The field holds the text, and the label it is tied to displays it; both are compared further
    // down.
    field->textComponent.reset(label);

    // Typed text goes to the focused field only, and nothing has the focus yet.
    UIInput::typeText("ignored before focus");
    EXPECT_EQ(field->text, "");
    ASSERT_TRUE(UIInput::tap(*fo));
    EXPECT_TRUE(field->focused());

    UIInput::typeText("Rid");
    UIInput::backspace();
    UIInput::typeText("x");
    EXPECT_EQ(field->text, "Rix");
    UIInput::backspace();
    UIInput::backspace();
    UIInput::backspace();
    // The first three calls empty "Rix", so this fourth one meets an empty string.
    UIInput::backspace();  // past empty: harmless
    EXPECT_EQ(field->text, "");

    UIInput::typeText("ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25 characters
    EXPECT_EQ(field->text, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(label->text, field->text);

    // Multi-byte characters count once and are never split.
    field->setText("");
    UIInput::typeText("0123456789012345678");  // 19
    // With 19 characters in place there is room for one more. The first fits and makes 20
    // characters in 21 bytes; the second is dropped whole, not cut to its leading byte.
    UIInput::typeText("\xC3\xA9\xE6\x97\xA5");  // e-acute (2 bytes), then a 3-byte character
    EXPECT_EQ(field->text, "0123456789012345678\xC3\xA9");
    // Must remove both bytes of the accented letter, or a broken half would stay in the text.
    UIInput::backspace();
    EXPECT_EQ(field->text, "0123456789012345678");
    UIInput::typeText("\xF0\x9F\x8F\x8D");  // a 4-byte character
    // 19 characters of one byte and one of four make 23 bytes but 20 code points, so the limit is
    // not a byte count.
    EXPECT_EQ(InputField::codePoints(field->text), 20u);
    UIInput::backspace();
    EXPECT_EQ(field->text, "0123456789012345678");

    // Malformed bytes and control characters are dropped.
    field->setText("");
    // The byte FF never occurs in UTF-8, and 80 is a continuation byte with nothing to continue.
    // The literal is split because a hex escape would otherwise take in the following b as another
    // digit.
    UIInput::typeText(
        "a\xFF\n\x80"
        "b");
    EXPECT_EQ(field->text, "ab");

    // A press elsewhere takes the keyboard away.
    UIInput::pointerDown({1, 1});
    UIInput::pointerUp({1, 1});
    EXPECT_FALSE(field->focused());
    UIInput::typeText("z");
    EXPECT_EQ(field->text, "ab");
}

TEST_F(UI, CaretBlinksAtTheEndOfTheTextOnlyWhileTheFieldHasTheKeyboard) {
    SceneObject* fo = e.world().create("Name", canvas);
    fo->add<UIRect>()->size = {400, 60};
    fo->add<Image>();
    SceneObject* lo = e.world().create("Label", fo);
    lo->add<UIRect>()->size = {380, 60};
    auto* label = lo->add<Text>();
    label->alignment = TextAlign::MiddleLeft;
    // The caret is a child of the label, so the positions read below are measured from the label's
    // centre.
    SceneObject* co = e.world().create("Caret", lo);
    co->add<UIRect>()->size = {3, 40};
    auto* caret = co->add<Image>();
    auto* field = fo->add<InputField>();
    field->textComponent.reset(label);
    field->caret.reset(caret);
    // The caret is placed and blinked as frames run, so each edit below is followed by at least
    // one before its position is read.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) e.frame(1.0 / 60.0);
    };

    frames(1);
    EXPECT_FALSE(caret->enabled()) << "no caret before the field has the keyboard";
    ASSERT_TRUE(UIInput::tap(*fo));
    frames(1);
    EXPECT_TRUE(caret->enabled());
    float emptyX = co->localPosition().x;
    // The label is 380 wide, so its left edge is at -190, and the caret stands 2 units to the
    // right of it.
    EXPECT_NEAR(emptyX, -190.0f + 2.0f, 0.5f) << "an empty field has its caret at the text's left edge";

    UIInput::typeText("Ann");
    frames(1);
    float annX = co->localPosition().x;
    UIInput::typeText("abelle");
    frames(1);
    EXPECT_GT(annX, emptyX + 20.0f);
    float fullX = co->localPosition().x;
    EXPECT_GT(fullX, annX + 40.0f) << "the caret follows the end of the text";
    UIInput::backspace();
    frames(1);
    EXPECT_LT(co->localPosition().x, fullX - 3.0f);

    // Off for the second half of each blink, on again after it; a keystroke shows it at once.
    frames(40);  // 0.68 s after the last edit
    EXPECT_FALSE(caret->enabled());
    frames(30);  // 1.18 s
    EXPECT_TRUE(caret->enabled());
    frames(30);  // 1.68 s: off again
    EXPECT_FALSE(caret->enabled());
    UIInput::typeText("x");
    // Without a restart of the blink, this frame would come at 1.70 s, in the same dark span as
    // the check before it.
    frames(1);
    EXPECT_TRUE(caret->enabled());
    EXPECT_EQ(label->text, "Annabellx") << "the caret is never part of the shown text";

    // Losing the keyboard, by a press elsewhere or by the page closing, hides it.
    UIInput::pointerDown({1, 1});
    UIInput::pointerUp({1, 1});
    frames(1);
    EXPECT_FALSE(caret->enabled());
    ASSERT_TRUE(UIInput::tap(*fo));
    frames(1);
    EXPECT_TRUE(caret->enabled());
    fo->setActive(false);
    // No frame runs in between, so deactivating the field must itself hide the caret and give up
    // the keyboard.
    EXPECT_FALSE(caret->enabled());
    EXPECT_FALSE(field->focused());
}

// An empty centred label has its text end in the middle, and an empty right-aligned one at its
// right edge. Typing pushes the end of centred text rightwards, while right-aligned text grows to
// the left and leaves its end in place.
TEST_F(UI, CaretSitsAtTheEndOfCentredAndRightAlignedText) {
    struct Case {
        TextAlign align;
        bool grows;  // moves right as text is typed
    };
    const Case cases[] = {{TextAlign::MiddleCenter, true}, {TextAlign::MiddleRight, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.align));
        SceneObject* fo = e.world().create("Field", canvas);
        fo->add<UIRect>()->size = {400, 60};
        fo->add<Image>();
        SceneObject* lo = e.world().create("Label", fo);
        lo->add<UIRect>()->size = {400, 60};
        auto* label = lo->add<Text>();
        label->alignment = c.align;
        SceneObject* co = e.world().create("Caret", lo);
        auto* caret = co->add<Image>();
        auto* field = fo->add<InputField>();
        field->textComponent.reset(label);
        field->caret.reset(caret);
        ASSERT_TRUE(UIInput::tap(*fo));
        e.frame(1.0 / 60.0);
        float before = co->localPosition().x;
        UIInput::typeText("Rider");
        e.frame(1.0 / 60.0);
        if (c.grows) {
            EXPECT_NEAR(before, 2.0f, 0.5f);
            EXPECT_GT(co->localPosition().x, before + 20.0f);
        } else {
            // Half of the 400-unit label gives its right edge at 200, plus the caret's 2-unit
            // offset.
            EXPECT_NEAR(before, 202.0f, 0.5f);
            EXPECT_NEAR(co->localPosition().x, before, 0.5f);
        }
        // Takes the keyboard from this field and hides it, so the next case, built at the same
        // place, has neither in its way.
        fo->setActive(false);
    }
}

TEST_F(UI, FadesReachTheirAlphaInScaledOrUnscaledTime) {
    struct Case {
        bool unscaled;
        double timeScale;
        float wantAfter;
    };
    // Each fade runs from 1 to 0 over one second, and the cases are read after 70 frames, about
    // 1.17 s. At half speed only 70/120 of a second has passed for a scaled fade, which leaves 1 -
    // 0.583 = 0.417. With time stopped, a scaled fade stays at 1 and an unscaled one still
    // finishes.
    const Case cases[] = {{false, 1.0, 0.0f},
                          {true, 1.0, 0.0f},
                          {true, 0.0, 0.0f},
                          {false, 0.0, 1.0f},
                          {false, 0.5, 1.0f - 70.0f / 120.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unscaled " << c.unscaled << " scale " << c.timeScale);
        auto* t = e.world().create("Fading", canvas)->add<Text>();
        e.time().setTimeScale(c.timeScale);
        t->crossFadeAlpha(0.0f, 1.0f, c.unscaled);
        for (int i = 0; i < 30; ++i) e.frame(1.0 / 60.0);  // half a second of real time
        // Half-way is 0.5 only where the fade's clock runs at full speed, so the stopped and
        // slowed scaled cases skip this check.
        if (c.unscaled || c.timeScale == 1.0) {
            EXPECT_NEAR(t->fadeAlpha(), 0.5f, 0.02f);
        }
        for (int i = 0; i < 40; ++i) e.frame(1.0 / 60.0);
        EXPECT_NEAR(t->fadeAlpha(), c.wantAfter, 0.02f);
        // The fade has to reach the colour used for drawing as well as the stored fade value.
        EXPECT_NEAR(t->drawColor().a, c.wantAfter, 0.02f);
        e.time().setTimeScale(1.0);
    }
    auto* img = e.world().create("Instant", canvas)->add<Image>();
    // A duration of zero takes effect within the call: no frame is run before the value is read,
    // on either clock.
    fadeAlpha(*img, 0.0f, 0.0f, true);
    EXPECT_EQ(img->fadeAlpha(), 0.0f);
    fadeAlpha(*img, 1.0f, 0.0f, false);
    EXPECT_EQ(img->fadeAlpha(), 1.0f);
}

TEST_F(UI, CanvasMatchesHeightOrWidthAndAnchorsPlaceElements) {
    struct Case {
        int w, h;
        float match, wantScale;
    };
    // The design size is 1280 x 720. A match of 1 scales by height, so 1080 gives 1080 / 720 = 1.5
    // whatever the width, and the 640-wide screen stays at 1. A match of 0 scales by width: 2340 /
    // 1280.
    const Case cases[] = {{1280, 720, 1, 1},
                          {2560, 1440, 1, 2},
                          {2340, 1080, 1, 1.5f},
                          {2340, 1080, 0, 2340.0f / 1280},
                          {640, 720, 1, 1}};
    auto* cv = canvas->get<Canvas>();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        Screen::setSize(c.w, c.h);
        cv->match = c.match;
        EXPECT_NEAR(cv->scale(), c.wantScale, 1e-4f);
        // Whichever side sets the scale, the canvas height in design units must still fill the
        // screen's height in pixels.
        EXPECT_NEAR(cv->size().y * cv->scale(), float(c.h), 1e-2f);
    }
    Screen::setSize(1280, 720);
    cv->match = 1;
    // Top-right corner element: anchored and pivoted at (1, 1), 10 units in from both edges.
    SceneObject* o = e.world().create("Corner", canvas);
    auto* r = o->add<UIRect>();
    r->size = {100, 50};
    r->anchor = {1, 1};
    r->pivot = {1, 1};
    // With anchor and pivot both at the top right, the element's own corner sits 10 units in from
    // the canvas corner. On screen it covers x from 1170 to 1270 and y from 10 to 60.
    o->setLocalPosition({-10, -10, 0});
    o->add<Image>();
    // The first two points lie one pixel inside opposite corners of that area. The next is in the
    // margin beside the screen's corner, and the last is left of the element.
    EXPECT_TRUE(elementContainsScreenPoint(*o, {1269, 11}));
    EXPECT_TRUE(elementContainsScreenPoint(*o, {1171, 59}));
    EXPECT_FALSE(elementContainsScreenPoint(*o, {1275, 5}));
    EXPECT_FALSE(elementContainsScreenPoint(*o, {1160, 30}));
    // On a wider screen the corner stays at the corner.
    Screen::setSize(2340, 1080);
    // The scale is now 1080 / 720 = 1.5, so the 10-unit margin is 15 pixels and a point 16 pixels
    // in from both edges is just inside.
    EXPECT_TRUE(elementContainsScreenPoint(*o, {2340 - 16, 16}));
    Screen::setSize(1280, 720);
}

}  // namespace
