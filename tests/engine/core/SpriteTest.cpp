// A sprite whose painting is put off: its size is there at once, its pixels are painted on the first
// read (through either accessor) and only then, exactly once.
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"

namespace {

eng::Sprite deferred(int& paints) {
    eng::Sprite s;
    s.width = 2;
    s.height = 1;
    s.paintLater([&paints](std::vector<uint32_t>& px) {
        ++paints;
        px = {0xff0000ffu, 0xff00ff00u};
    });
    return s;
}

TEST(Sprite, PutOffPaintingRunsOnceOnTheFirstRead) {
    for (bool viaConst : {false, true}) {
        SCOPED_TRACE(viaConst ? "const read" : "mutable read");
        int paints = 0;
        eng::Sprite s = deferred(paints);
        EXPECT_FALSE(s.painted());
        EXPECT_EQ(s.width, 2);
        EXPECT_EQ(paints, 0) << "nothing is painted before the pixels are asked for";
        const auto& px = viaConst ? static_cast<const eng::Sprite&>(s).pixels() : s.pixels();
        EXPECT_EQ(px, (std::vector<uint32_t>{0xff0000ffu, 0xff00ff00u}));
        EXPECT_TRUE(s.painted());
        s.pixels()[0] = 7u;  // an edit is kept: the painting never runs again
        EXPECT_EQ(s.pixels()[0], 7u);
        EXPECT_EQ(paints, 1);
    }
}

TEST(Sprite, PlainSpritesAreReadyAtOnce) {
    eng::Sprite s;
    EXPECT_TRUE(s.painted());
    s.pixels().assign(4, 1u);
    EXPECT_EQ(s.pixels().size(), 4u);
}

}  // namespace
