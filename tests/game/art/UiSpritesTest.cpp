// Interface sprites are painted once per process: every caller still gets a sprite of its own with the
// same pixels, and each colour its own painting.
#include <gtest/gtest.h>

#include "game/art/Painter.h"
#include "game/art/UiSprites.h"

namespace {

TEST(UiSprites, RepeatedRequestsGiveEqualPixelsInSpritesOfTheirOwn) {
    auto first = art::roundButtonSprite(art::Glyph::Reset, eng::Color(0.23f, 0.53f, 1.0f, 1.0f));
    ASSERT_TRUE(first);
    const auto painted = first->pixels;
    first->pixels.assign(first->pixels.size(), 0u);  // a caller editing its copy
    ++first->version;
    auto second = art::roundButtonSprite(art::Glyph::Reset, eng::Color(0.23f, 0.53f, 1.0f, 1.0f));
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->pixels, painted);
    EXPECT_EQ(second->width, 192);

    auto other = art::roundButtonSprite(art::Glyph::Reset, eng::Color(1.0f, 0.2f, 0.2f, 1.0f));
    EXPECT_NE(other->pixels, painted) << "another colour is painted anew";
    EXPECT_NE(art::panelSprite(14)->width, art::panelSprite(8)->width);
    EXPECT_EQ(art::markerSprite(art::hex(0x52B788))->pixels, art::markerSprite(art::hex(0x52B788))->pixels);
}

}  // namespace
