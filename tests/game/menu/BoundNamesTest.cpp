// Every name a scene's set-up binds to a button is one the game answers with an action: a dispatcher
// name (a page's registered button or one of the dispatcher's own, not one that only gives the press
// feedback) or an operation of the behaviour it calls. A name
// typed wrong in a set-up would otherwise do nothing at run time, without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MenuRun.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "menu/UIInputHandler.h"

namespace {

using test::MenuRun;

// The bindings of every button in the loaded scene, shown or not, that the game does not answer.
std::vector<std::string> unanswered(eng::World& world) {
    std::vector<std::string> out;
    world.forEachObject([&out](eng::SceneObject& o) {
        for (auto* button : o.getAll<eng::Button>())
            for (const auto& b : button->onClick) {
                const std::string where = o.path() + " -> " + b.operation;
                if (auto* target = b.behaviour.get()) {
                    if (!target->hasOp(b.operation))
                        out.push_back(where + " (no such operation)");
                    else if (b.operation == "StringName" &&
                             !UIInputHandler::Answers(eng::detail::opArgString(b.argument)))
                        out.push_back(where + " \"" + eng::detail::opArgString(b.argument) + "\" (no such name)");
                    else if (b.operation == "StringName" &&
                             UIInputHandler::FeedbackOnly(eng::detail::opArgString(b.argument)))
                        out.push_back(where + " \"" + eng::detail::opArgString(b.argument) + "\" (does nothing)");
                } else if (auto* obj = b.target.get()) {
                    bool any = false;
                    for (auto& beh : obj->behaviours())
                        any = any || ((b.typeName.empty() || b.typeName == beh->typeName()) && beh->hasOp(b.operation));
                    if (!any) out.push_back(where + " (no behaviour of the target has it)");
                } else {
                    out.push_back(where + " (no target)");
                }
            }
    });
    return out;
}

TEST(BoundNames, EveryButtonOfEverySceneNamesSomethingTheGameAnswers) {
    for (const char* scene : {"StartScene", "MenuScene_KTB", "GameScene"}) {
        SCOPED_TRACE(scene);
        eng::Prefs::setInt("entername", 1);
        MenuRun r;
        std::string err;
        ASSERT_TRUE(r.d().load(scene, err)) << err;
        r.d().frames(2);
        size_t buttons = 0;
        r.engine().world().forEachObject(
            [&buttons](eng::SceneObject& o) { buttons += o.getAll<eng::Button>().size(); });
        EXPECT_GT(buttons, 0u) << "the scene has buttons to check";
        EXPECT_EQ(unanswered(r.engine().world()), std::vector<std::string>{});
    }
}

// The check itself: a name typed wrong is found (and pressing it still does nothing), and so is a
// button bound to a name that only gives the press feedback.
TEST(BoundNames, AMistypedNameIsFound) {
    eng::Prefs::setInt("entername", 1);
    MenuRun r;
    r.open();
    auto& world = r.engine().world();
    auto* input = world.findOfType<UIInputHandler>();
    ASSERT_NE(input, nullptr);
    auto* o = world.create("Stray", world.find("Canvas"));
    o->add<eng::Button>()->addOnClick(eng::ClickBinding::call(*input, "StringName", std::string("SettingOpen")));
    EXPECT_EQ(unanswered(world), std::vector<std::string>{"Canvas/Stray -> StringName \"SettingOpen\" (no such name)"});
    o->get<eng::Button>()->onClick.clear();
    o->get<eng::Button>()->addOnClick(eng::ClickBinding::call(*input, "StringName", std::string("FreeGift")));
    EXPECT_EQ(unanswered(world), std::vector<std::string>{"Canvas/Stray -> StringName \"FreeGift\" (does nothing)"});
    UIInputHandler::Dispatch("SettingOpen");
    EXPECT_EQ(r.pagesShown(), "MainMenu");
}

}  // namespace
