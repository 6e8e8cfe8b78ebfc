// The slider: a pointer pressed on its bar puts the value there and drags it while held (its release
// point included); a press without a pointer and another finger's moves change nothing; Nudge steps;
// the value stays in range and whole when asked; each change reaches its binding, and the fill and
// knob show it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"

using namespace eng;

namespace {

class Listener : public Behaviour {
    ENGINE_BEHAVIOUR(Listener)
public:
    int calls = 0, last = -1;
    void Volume(int v) {
        ++calls;
        last = v;
    }
    static void describe(TypeBuilder<Listener>& t) { t.op("Volume", &Listener::Volume); }
};

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(1280, 720);
        EventSystem::reset();
        SceneObject* canvas = e.world().create("Canvas");
        canvas->add<Canvas>();
        listener = e.world().create("Listener")->add<Listener>();
        SceneObject* bar = e.world().create("Bar", canvas);
        bar->setLocalPosition({100, -50, 0});
        bar->add<UIRect>()->size = {400, 40};
        bar->add<Image>();
        fill = e.world().create("Fill", bar);
        fill->add<UIRect>()->size = {0, 10};
        knob = e.world().create("Knob", bar);
        knob->add<UIRect>()->size = {30, 30};
        knob->add<Image>();  // presses on the knob reach the slider through its button
        bar->add<Button>();
        slider = bar->add<Slider>();
        slider->maxValue = 100;
        slider->wholeNumbers = true;
        slider->step = 10;
        slider->fill = fill;
        slider->knob = knob;
        slider->onChanged = ClickBinding::call(*listener, "Volume");
        frame();
    }
    void TearDown() override { EventSystem::reset(); }
    void frame() { e.frame(1.0 / 60.0); }
    // The screen point `t` of the way along the bar, at its middle height (or `dy` pixels off it).
    glm::vec2 at(float t, float dy = 0) {
        const UIPlacement p = placeElement(slider->object());
        const glm::vec3 c = p.toCanvas * glm::vec3(p.min.x + t * (p.max.x - p.min.x), 0, 1);
        return p.canvas->toScreen(glm::vec2(c)) + glm::vec2(0, dy);
    }

    Engine e;
    Listener* listener = nullptr;
    Slider* slider = nullptr;
    SceneObject *fill = nullptr, *knob = nullptr;
};

TEST_F(SliderTest, APointerPutsTheValueWhereItPressesAndDragsItUntilItLetsGo) {
    ASSERT_TRUE(UIInput::pointerDown(at(0.25f)));
    EXPECT_EQ(slider->value(), 25);
    EXPECT_EQ(listener->last, 25);
    EXPECT_TRUE(slider->dragging());
    // Off the bar, above it or past its end, the drag goes on along it.
    UIInput::pointerMoved(at(0.6f, -80));
    frame();
    EXPECT_EQ(slider->value(), 60);
    UIInput::pointerMoved(at(1.7f));
    frame();
    EXPECT_EQ(slider->value(), 100);
    UIInput::pointerUp(at(0.3f));
    EXPECT_EQ(slider->value(), 30) << "where it let go";
    EXPECT_FALSE(slider->dragging());
    EXPECT_EQ(listener->calls, 4);
    EXPECT_FLOAT_EQ(fill->get<UIRect>()->size.x, 120);
    EXPECT_FLOAT_EQ(knob->localPosition().x, 120);
    UIInput::pointerMoved(at(0.9f));
    frame();
    EXPECT_EQ(slider->value(), 30) << "let go: moves change nothing";

    // A press on the knob is the slider's, and takes the value where the knob is pressed.
    ASSERT_TRUE(UIInput::pointerDown(elementScreenCenter(*knob)));
    EXPECT_EQ(EventSystem::pressed(), &slider->object());
    EXPECT_EQ(slider->value(), 30);
    UIInput::pointerUp(elementScreenCenter(*knob));
}

TEST_F(SliderTest, APressWithoutAPointerOrAnotherFingersMovesChangeNothing) {
    EXPECT_TRUE(UIInput::tap(slider->object()));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_FALSE(slider->dragging());
    ASSERT_TRUE(UIInput::pointerDown(at(0.5f), 1));
    UIInput::pointerMoved(at(0.9f), 2);
    frame();
    EXPECT_EQ(slider->value(), 50) << "finger 2 does not hold the slider";
    UIInput::pointerMoved(at(0.7f), 1);
    frame();
    EXPECT_EQ(slider->value(), 70);
    UIInput::pointerUp(at(0.7f));
    EXPECT_EQ(listener->calls, 2);
}

TEST_F(SliderTest, ValuesStayInRangeAndWholeAndOnlyChangesAreHeard) {
    slider->Nudge(1);
    EXPECT_EQ(slider->value(), 10);
    slider->Nudge(-3);
    EXPECT_EQ(slider->value(), 0) << "kept at the left end";
    slider->Nudge(-1);
    EXPECT_EQ(listener->calls, 2) << "at the end already: no change, no call";
    slider->SetValue(42.6f);
    EXPECT_EQ(slider->value(), 43);
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->value(), 0);
    slider->showValue(80);
    EXPECT_EQ(slider->value(), 80);
    EXPECT_EQ(listener->last, 0) << "a shown value is not a change";
    EXPECT_FLOAT_EQ(fill->get<UIRect>()->size.x, 320);
    slider->wholeNumbers = false;
    slider->SetValue(12.25f);
    EXPECT_FLOAT_EQ(slider->value(), 12.25f);
}

}  // namespace
