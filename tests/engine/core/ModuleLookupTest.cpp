// Finding a module by its type: the engine keeps the answer between frames, so every change to the
// module list must show in the next look-up (a stale answer would hand out a removed module).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

using namespace eng;

namespace {

class Drawing : public Module {
public:
    ModuleSlot slot() const override { return ModuleSlot::Drawing; }
};
class FancyDrawing : public Drawing {};
class Sound : public Module {
public:
    ModuleSlot slot() const override { return ModuleSlot::Audio; }
};

TEST(ModuleLookup, EveryAddAndRemoveShowsInTheNextLookUp) {
    Engine e;
    EXPECT_EQ(e.module<Drawing>(), nullptr);
    Drawing plain;
    e.addModule(&plain);
    EXPECT_EQ(e.module<Drawing>(), &plain);
    EXPECT_EQ(e.module<Sound>(), nullptr) << "a type asks only for its own kind";
    EXPECT_EQ(e.module<FancyDrawing>(), nullptr);

    e.removeModule(&plain);
    EXPECT_EQ(e.module<Drawing>(), nullptr) << "a removed module is never handed out";

    FancyDrawing fancy;
    e.addModule(&fancy);
    EXPECT_EQ(e.module<Drawing>(), &fancy) << "a derived module answers for its base";
    EXPECT_EQ(e.module<FancyDrawing>(), &fancy);

    auto& owned = e.addModule(std::make_unique<Sound>());
    EXPECT_EQ(e.module<Sound>(), &owned);
    EXPECT_EQ(e.module<Drawing>(), &fancy);
    e.removeModule(&fancy);
}

}  // namespace
