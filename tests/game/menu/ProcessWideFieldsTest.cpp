// Scripts read a class's process-wide fields in any scene, also where no object carries the class:
// the screen adaptation's multiplier is set by the race scene's controls and read in the menu.
#include <gtest/gtest.h>

#include <string>

#include "../MenuRun.h"
#include "engine/core/Value.h"
#include "engine/prefs/Prefs.h"
#include "menu/UIResolutionSet.h"

namespace {

TEST(ProcessWideFields, ScriptsReadThemWhereNoObjectCarriesTheClass) {
    eng::Prefs::setInt("entername", 1);
    test::MenuRun r;
    r.open();
    ASSERT_EQ(r.engine().world().findOfType<UIResolutionSet>(), nullptr) << "the menu has no screen adaptation";
    UIResolutionSet::Multiplier = 1.25f;
    UIResolutionSet::isDefaultResolution = true;
    for (const char* expr : {"UIResolutionSet::Multiplier", "UIResolutionSet::isDefaultResolution",
                             "CollisionTester2D::front_collided", "LevelFailPage::isLevelFail"}) {
        SCOPED_TRACE(expr);
        eng::Value v;
        std::string err;
        EXPECT_TRUE(r.d().eval(expr, v, err)) << err;
    }
    EXPECT_DOUBLE_EQ(r.d().number("UIResolutionSet::Multiplier"), 1.25);
    std::string err;
    EXPECT_TRUE(r.d().set("UIResolutionSet::Multiplier", eng::Value(2.0f), err)) << err;
    EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 2.0f);
    UIResolutionSet::Multiplier = 0;
    UIResolutionSet::isDefaultResolution = false;
}

}  // namespace
