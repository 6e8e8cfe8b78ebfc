// Interface sprites are painted once per process, and only when first drawn: every caller still gets
// a sprite of its own with the same pixels, and each colour its own painting.
#include <gtest/gtest.h>

#include "game/art/Painter.h"
#include "game/art/UiSprites.h"

namespace {

TEST(UiSprites, RepeatedRequestsGiveEqualPixelsInSpritesOfTheirOwn) {
    auto first = art::roundButtonSprite(art::Glyph::Reset, eng::Color(0.23f, 0.53f, 1.0f, 1.0f));
    ASSERT_TRUE(first);
    const auto painted = first->pixels();
    first->pixels().assign(first->pixels().size(), 0u);  // a caller editing its copy
    ++first->version;
    auto second = art::roundButtonSprite(art::Glyph::Reset, eng::Color(0.23f, 0.53f, 1.0f, 1.0f));
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->pixels(), painted);
    EXPECT_EQ(second->width, 192);

    auto other = art::roundButtonSprite(art::Glyph::Reset, eng::Color(1.0f, 0.2f, 0.2f, 1.0f));
    EXPECT_NE(other->pixels(), painted) << "another colour is painted anew";
    EXPECT_NE(art::panelSprite(14)->width, art::panelSprite(8)->width);
    EXPECT_EQ(art::markerSprite(art::hex(0x52B788))->pixels(), art::markerSprite(art::hex(0x52B788))->pixels());
}

TEST(UiSprites, NothingIsPaintedUntilACopyIsRead) {
    const eng::Color colour(0.31f, 0.77f, 0.12f, 1.0f);  // asked for by no other test here
    auto a = art::roundButtonSprite(art::Glyph::Play, colour);
    auto b = art::roundButtonSprite(art::Glyph::Play, colour);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width, 192);
    EXPECT_EQ(a->height, 192);
    EXPECT_FALSE(a->painted());
    EXPECT_FALSE(b->painted());
    const auto pixels = a->pixels();
    ASSERT_EQ(pixels.size(), size_t(192 * 192));
    EXPECT_EQ(pixels[96 * 192 + 96] >> 24, 255u) << "the button's middle is opaque";
    EXPECT_FALSE(b->painted()) << "reading one copy leaves the others as they were";
    EXPECT_EQ(b->pixels(), pixels);
    auto c = art::roundButtonSprite(art::Glyph::Play, colour);
    EXPECT_TRUE(c->painted()) << "once painted, a new copy gets the pixels at once";
    EXPECT_EQ(c->pixels(), pixels);
}

}  // namespace
