// Drawing: the rasteriser's coverage and blending, depth and order, activity, layers, fog, sprites,
// text, and screenshots of exactly the drawn picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CircleRenderer.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/SortGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

using namespace eng;

namespace {

// The pitch is in bytes, so dividing by 4 gives the row length in 32-bit pixels, padding included.
// Only surfaces with 4 bytes a pixel may be passed, and x and y must lie inside the surface, as
// nothing checks them.
uint32_t pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)];
}

TEST(SoftRaster, SharedEdgesAreFilledOnceAndCoverageFollowsPixelCentres) {
    std::vector<uint32_t> px(64 * 64, packRGBA(0, 0, 0));
    SoftRaster r;
    r.setTarget(px.data(), 64, 64, 64);
    // A 40 x 40 square from two half-transparent triangles: a doubled diagonal would show darker.
    uint32_t c = packRGBA(255, 255, 255, 128);
    // A pixel is filled when its centre is inside: edges at 10 and 50 take the centres 10.5 to
    // 49.5, so columns and rows 10 to 49, 40 of each.
    DrawVertex v[4] = {{10, 10, c}, {50, 10, c}, {50, 50, c}, {10, 50, c}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    r.drawTriangles(v, 4, idx, 6, nullptr);
    uint32_t inside = px[20 * 64 + 20];
    // White at alpha 128 over black gives about 128; the tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(channelR(inside), 128, 1);
    // The centres of these pixels lie exactly on the edge both triangles share. Filled by both,
    // they would be blended twice and come out near 192; filled by neither, they would stay black.
    for (int i = 10; i < 50; ++i) EXPECT_EQ(px[size_t(i) * 64 + size_t(i)], inside) << "diagonal pixel " << i;
    EXPECT_EQ(px[9 * 64 + 20], packRGBA(0, 0, 0));  // row above the top edge
    EXPECT_EQ(px[50 * 64 + 20], packRGBA(0, 0, 0));  // the bottom edge is exclusive
    EXPECT_EQ(px[20 * 64 + 10], inside);
    EXPECT_EQ(px[20 * 64 + 50], packRGBA(0, 0, 0));
    // Counting the whole buffer finds gaps and stray pixels that the single samples above would
    // miss.
    int covered = 0;
    for (uint32_t p : px) covered += p != packRGBA(0, 0, 0);
    EXPECT_EQ(covered, 40 * 40);
}

TEST(SoftRaster, TexturesAreSampledAndTintedAndClipLimitsDrawing) {
    auto tex = std::make_shared<Sprite>();
    tex->width = 2;
    tex->height = 1;
    tex->pixels() = {packRGBA(255, 0, 0), packRGBA(0, 0, 255)};
    std::vector<uint32_t> px(20 * 10, packRGBA(0, 0, 0));
    SoftRaster r;
    r.setTarget(px.data(), 20, 10, 20);
    r.setClip({0, 0, 20, 5});
    // A white, opaque tint leaves the texels' colours as they are, so the samples can be compared
    // exactly.
    uint32_t tint = packRGBA(255, 255, 255, 255);
    // u runs from 0 to 1 over 20 pixels. Pixel 3 has its centre at 3.5 / 20 = 0.175, in the red
    // left half; pixel 16 at 16.5 / 20 = 0.825, in the blue right half.
    DrawVertex v[4] = {{0, 0, tint, 0, 0}, {20, 0, tint, 1, 0}, {20, 10, tint, 1, 1}, {0, 10, tint, 0, 1}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    r.drawTriangles(v, 4, idx, 6, tex.get());
    EXPECT_EQ(px[2 * 20 + 3], packRGBA(255, 0, 0));
    EXPECT_EQ(px[2 * 20 + 16], packRGBA(0, 0, 255));
    EXPECT_EQ(px[7 * 20 + 3], packRGBA(0, 0, 0));  // below the clip
}

// A headless 320 x 180 picture seen by one camera at z = -10 that looks towards +z, so an object
// at z = 0 is 10 units deep and a larger z is farther away.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = Renderer::createHeadless(320, 180);
        e.addModule(renderer.get());
        SceneObject* camObj = e.world().create("Camera");
        camObj->tag = "MainCamera";
        camObj->setPosition({0, 0, -10});
        cam = camObj->add<Camera>();
        // No test draws a shape in this colour, so a pixel that has it shows that nothing covered
        // it.
        cam->background = Color::bytes(10, 20, 30);
    }
    // The render settings are static and outlive the fixture; without the reset, fog set by one
    // test would tint the pictures of the next.
    void TearDown() override { RenderSettings::reset(); }

    // Makes a square with sides of 2 * half, centred on its object and facing the camera. The
    // renderer is returned so that a test can change its order or points, or reach its object.
    PolygonRenderer* square(const std::string& name, glm::vec3 at, float half, Color c) {
        SceneObject* o = e.world().create(name);
        o->setPosition(at);
        auto* p = o->add<PolygonRenderer>();
        p->points = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
        p->color = c;
        return p;
    }
    // Captures a new picture on each call, so a change made to the scene just before shows without
    // an engine frame in between. (160, 90) is the middle of the 320 x 180 picture.
    uint32_t centre() {
        auto s = renderer->capture();
        return pixel(s.get(), 160, 90);
    }

    // Members are destroyed in reverse order of declaration, so the engine goes first while the
    // renderer it was given by plain pointer still exists. Swapping these two lines would break
    // that.
    std::unique_ptr<Renderer> renderer;  // outlives the engine that lists it
    Engine e;
    Camera* cam = nullptr;
};

TEST_F(Drawing, NearerDrawablesCoverFartherOnesAndOrderBreaksTies) {
    square("Far", {0, 0, 5}, 2, Color::bytes(255, 0, 0));
    square("Near", {0, 0, 0}, 1, Color::bytes(0, 255, 0));
    EXPECT_EQ(centre(), packRGBA(0, 255, 0));

    auto* top = square("SameDepthHighOrder", {0, 0, 0}, 1, Color::bytes(0, 0, 255));
    top->order = 5;
    EXPECT_EQ(centre(), packRGBA(0, 0, 255));
    // The lower order puts the blue square under the green one although blue was activated later:
    // order is compared before activation.
    top->order = -5;
    EXPECT_EQ(centre(), packRGBA(0, 255, 0));
}

// At one depth and order the drawable activated last is on top, whichever others left the list
// (a leaving drawable's slot is taken by the last one listed).
TEST_F(Drawing, TiesDrawInActivationOrderAfterOthersLeaveAndComeBack) {
    // All three share place, size and order, so only the order of activation can decide which
    // colour shows.
    auto* red = square("Red", {0, 0, 0}, 1, Color::bytes(255, 0, 0));
    auto* green = square("Green", {0, 0, 0}, 1, Color::bytes(0, 255, 0));
    auto* blue = square("Blue", {0, 0, 0}, 1, Color::bytes(0, 0, 255));
    EXPECT_EQ(centre(), packRGBA(0, 0, 255));
    // Red holds the first slot, so blue, the last one listed, moves into it and the list becomes
    // blue, green. Drawing simply in list order would now put green on top.
    red->object().setActive(false);
    EXPECT_EQ(centre(), packRGBA(0, 0, 255));
    blue->object().setActive(false);
    EXPECT_EQ(centre(), packRGBA(0, 255, 0));
    red->object().setActive(true);
    EXPECT_EQ(centre(), packRGBA(255, 0, 0));
    blue->object().setActive(true);
    EXPECT_EQ(centre(), packRGBA(0, 0, 255));
    // Switched off and on again, green counts as the latest activated and rises above blue, which
    // was on top until now.
    green->object().setActive(false);
    green->object().setActive(true);
    EXPECT_EQ(centre(), packRGBA(0, 255, 0));
}

TEST_F(Drawing, PartsSortByTheirGroupThroughHierarchyChanges) {
    // A green wall between the camera and a figure; the figure's red part reaches in front of the wall.
    square("Wall", {0, 0, 2}, 1, Color::bytes(0, 255, 0));
    // Depths from the camera are 10 for the part, 12 for the wall and 15 for the figure. Sorted by
    // itself the part is in front of the wall; sorted by the figure's depth it is behind.
    SceneObject* figure = e.world().create("Figure");
    figure->setPosition({0, 0, 5});
    auto* part = square("Part", {0, 0, 0}, 0.5f, Color::bytes(255, 0, 0));
    EXPECT_EQ(centre(), packRGBA(255, 0, 0));
    part->object().setParent(figure);  // keeps its world place
    EXPECT_EQ(centre(), packRGBA(255, 0, 0)) << "without a group the part sorts by itself";
    auto* group = figure->add<SortGroup>();
    EXPECT_EQ(centre(), packRGBA(0, 255, 0)) << "a group added: the part sorts by the figure, behind the wall";
    part->object().setParent(nullptr);
    EXPECT_EQ(centre(), packRGBA(255, 0, 0)) << "taken out of the group";
    // The holder has no group of its own, so the group must be found by going up through all
    // ancestors, not just by asking the direct parent.
    SceneObject* holder = e.world().create("Holder", figure);
    holder->setPosition({0, 0, 0});
    part->object().setParent(holder);
    EXPECT_EQ(centre(), packRGBA(0, 255, 0)) << "put back two levels below the group";
    // Unlike destroyImmediate, destroy is followed by a frame here, so that the removal has taken
    // effect before the picture is captured.
    e.world().destroy(group);
    e.frame(1.0 / 60.0);
    EXPECT_EQ(centre(), packRGBA(255, 0, 0)) << "the group removed";
}

TEST_F(Drawing, OnlyDrawablesWhollyOutsideTheViewAreLeftOut) {
    // Far off: a circle and a square are left out before they build any geometry.
    e.world().create("FarCircle")->add<CircleRenderer>()->radius = 1;
    // At depth 10 the view reaches about 10.3 units to each side and 5.8 up and down, so x = 100
    // here and y = -80 below are far outside.
    e.world().find("FarCircle")->setPosition({100, 0, 0});
    square("FarSquare", {0, -80, 0}, 1, Color::bytes(255, 255, 255));
    // Its origin far off, its shape across the middle: drawn.
    auto* reaching = square("Reaching", {100, 0, 1}, 1, Color::bytes(255, 0, 0));
    // Moves the points back by the object's own x, so the square spans -1 to 1 in the world.
    // Leaving out drawables by their origin alone would lose it.
    for (auto& q : reaching->points) q.x -= 100;
    // Under a scaled, turned parent whose own place is off the view: drawn where the parent puts it.
    SceneObject* arm = e.world().create("Arm");
    arm->setPosition({0, 50, 0});
    arm->setLocalEulerAngles({0, 0, 90});
    arm->setLocalScale({2, 2, 2});
    SceneObject* hand = e.world().create("Hand", arm);
    // Scaled by 2 the offset is (-50, 0), turned by 90 degrees it is (0, -50), and added to the
    // arm's (0, 50) it lands on the origin. Only the full parent transform gives this place.
    hand->setLocalPosition({-25, 0, 0});
    auto* dot = hand->add<CircleRenderer>();
    dot->radius = 0.25f;
    dot->color = Color::bytes(0, 0, 255);
    auto s = renderer->capture();
    EXPECT_EQ(pixel(s.get(), 160, 90), packRGBA(0, 0, 255));
    // The dot's radius is 0.25 * 2 = 0.5 units, about 8 pixels, while the red square behind it
    // reaches about 14. At 12 pixels from the middle the square shows beside the dot.
    EXPECT_EQ(pixel(s.get(), 160 + 12, 90), packRGBA(255, 0, 0));
    // The two far shapes are culled; the drawables counted below include them along with the two
    // that are drawn.
    EXPECT_EQ(renderer->lastStats().culled, 2u);
    EXPECT_EQ(renderer->lastStats().drawables, 4u);
}

TEST_F(Drawing, ASoftDiscFadesItsRimToTheBackgroundOverAFewPixels) {
    // Along the row through the centre, count the pixels that are neither the disc nor the background.
    auto blended = [this] {
        auto s = renderer->capture();
        int n = 0;
        // A radius of 2.5 units is about 39 pixels at depth 10, so the disc spans roughly x = 121
        // to 199 and this range takes in both rims with background on either side.
        for (int x = 100; x < 220; ++x) {
            const uint32_t p = pixel(s.get(), x, 90);
            n += p != packRGBA(255, 255, 255) && p != packRGBA(10, 20, 30);
        }
        return n;
    };
    // The disc keeps its default colour, which the counting above and the last check rely on being
    // white.
    auto* disc = e.world().create("Sun")->add<CircleRenderer>();
    disc->radius = 2.5f;
    disc->segments = 64;
    EXPECT_EQ(blended(), 0) << "a hard disc has no rim";
    disc->softEdge = 2.0f;
    // The row crosses the rim twice, so a fade of 2 pixels gives about 4 blended pixels. The
    // bounds below allow for where the pixel centres happen to fall.
    const int rim = blended();
    EXPECT_GE(rim, 2) << "one side or both without a fading rim";
    EXPECT_LE(rim, 8) << "the rim is wider than the pixels asked for";
    EXPECT_EQ(centre(), packRGBA(255, 255, 255));
}

TEST_F(Drawing, InactiveDisabledAndMaskedDrawablesAreNotDrawn) {
    auto* p = square("Square", {0, 0, 0}, 1, Color::bytes(200, 200, 0));
    EXPECT_EQ(centre(), packRGBA(200, 200, 0));
    p->setEnabled(false);
    EXPECT_EQ(centre(), packRGBA(10, 20, 30));
    p->setEnabled(true);
    p->object().setActive(false);
    EXPECT_EQ(centre(), packRGBA(10, 20, 30));
    p->object().setActive(true);
    p->object().layer = 5;
    // Bit n of the mask stands for layer n. Clearing bit 5 alone hides the square on layer 5 and
    // leaves every other layer visible to this camera.
    cam->cullingMask = ~(1u << 5);
    EXPECT_EQ(centre(), packRGBA(10, 20, 30));
    cam->cullingMask = 0xffffffffu;
    EXPECT_EQ(centre(), packRGBA(200, 200, 0));
}

TEST_F(Drawing, PerspectiveMakesFartherThingsSmallerAndFogTintsThem) {
    square("Far", {0, 0, 30}, 1, Color::bytes(255, 0, 0));
    auto s = renderer->capture();
    // At 40 units from a 60-degree camera on a 180-pixel-high view, one unit is ~3.9 pixels.
    EXPECT_EQ(pixel(s.get(), 160, 90), packRGBA(255, 0, 0));
    // At depth 10 the square would reach about 15 pixels from the middle and cover this one; at
    // depth 40 it ends before it.
    EXPECT_EQ(pixel(s.get(), 160 + 6, 90), packRGBA(10, 20, 30));
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::bytes(255, 255, 255);
    RenderSettings::fogStart = 0;
    RenderSettings::fogEnd = 80;
    RenderSettings::fogDensity = 1;
    uint32_t fogged = centre();
    // Red is 255 in both the square and the fog, so blending cannot change it; only green and blue
    // show how strong the fog is.
    EXPECT_EQ(channelR(fogged), 255);
    EXPECT_NEAR(channelG(fogged), 127, 2);  // half way to white at depth 40 of 80
}

TEST_F(Drawing, CamerasDrawInDepthOrderWithinTheirViewports) {
    // Reaches 50 units each way, enough to fill the main camera's whole view, yet far short of the
    // second camera at x = 1000, which sees only its own background.
    square("World", {0, 0, 0}, 50, Color::bytes(0, 0, 200));
    SceneObject* uiCam = e.world().create("UICam");
    uiCam->setPosition({1000, 0, -10});
    auto* c2 = uiCam->add<Camera>();
    c2->orthographic = true;
    // The higher depth draws this camera after the main one, so its background replaces the right
    // half, x = 160 to 319. Drawn first, it would be covered by the blue square.
    c2->depth = 1;
    c2->viewport = {0.5f, 0, 0.5f, 1};
    c2->background = Color::bytes(250, 250, 250);
    auto s = renderer->capture();
    EXPECT_EQ(pixel(s.get(), 40, 90), packRGBA(0, 0, 200));
    EXPECT_EQ(pixel(s.get(), 280, 90), packRGBA(250, 250, 250));
}

TEST_F(Drawing, SpritesTextAndCirclesShowAndScreenshotsWriteWhatWasDrawn) {
    auto tex = std::make_shared<Sprite>();
    tex->width = tex->height = 4;
    tex->pixels().assign(16, packRGBA(255, 128, 0));
    tex->pixelsPerUnit = 2;  // 2 x 2 units
    SceneObject* so = e.world().create("Sprite");
    so->setPosition({-4, 0, 0});
    so->add<SpriteRenderer>()->sprite = tex;
    SceneObject* co = e.world().create("Wheel");
    co->setPosition({4, 0, 0});
    co->add<CircleRenderer>()->color = Color::bytes(255, 255, 255);
    SceneObject* to = e.world().create("Plate");
    to->setPosition({0, 2.5f, 0});
    auto* tm = to->add<TextMesh3D>();
    tm->text = "RIDER";
    tm->characterSize = 1.2f;
    tm->color = Color::bytes(255, 255, 0);

    auto path = std::filesystem::temp_directory_path() / "render_test_shot.png";
    ASSERT_TRUE(renderer->screenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded file may have another pixel layout; pixel() and packRGBA need 4 bytes a pixel in
    // RGBA order for the comparison below.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Nothing in the scene has changed since the screenshot, so this capture must hold the same
    // picture.
    auto drawn = renderer->capture();
    ASSERT_EQ(png->w, 320);
    ASSERT_EQ(png->h, 180);
    int differing = 0, yellow = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            differing += pixel(png, x, y) != pixel(drawn.get(), x, y);
            uint32_t p = pixel(png, x, y);
            // Only the text can match: the orange sprite has too little green, the white circle
            // too much blue. The limits let slightly blended glyph pixels count, and the plate
            // lies in the upper half.
            if (y < 90 && channelR(p) > 200 && channelG(p) > 200 && channelB(p) < 80) ++yellow;
        }
    // PNG keeps pixels without loss, so no difference at all is allowed.
    EXPECT_EQ(differing, 0);
    EXPECT_GT(yellow, 20) << "the name plate's glyphs";
    // Sprite at x = -4 (2 units wide), circle at x = +4, at 10 units: ~15.6 pixels per unit.
    EXPECT_EQ(pixel(png, 160 - 62, 90), packRGBA(255, 128, 0));
    EXPECT_EQ(pixel(png, 160 + 62, 90), packRGBA(255, 255, 255));
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

// Layouts that keep texts apart work from the rectangle a text is said to cover: every pixel it
// draws lies inside it, and the text fills it from side to side.
TEST_F(Drawing, ATextsScreenRectangleHoldsEveryPixelItDraws) {
    struct Case {
        const char* what;
        glm::vec3 at;
        float size, scale;
        glm::vec2 anchor;
        bool shadow;
    };
    const Case cases[] = {{"centred, near", {0, 0, 0}, 1.2f, 1, {0.5f, 0}, true},
                          {"off centre, far", {-6, 3, 20}, 1.0f, 1, {0.5f, 0}, true},
                          {"bottom-left anchor, scaled", {2, -2, 4}, 0.5f, 2, {0, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* o = e.world().create("Plate");
        o->setPosition(c.at);
        o->setLocalScale({c.scale, c.scale, 1});
        auto* t = o->add<TextMesh3D>();
        t->text = "Wendrup";
        t->characterSize = c.size;
        t->anchor = c.anchor;
        t->shadow = c.shadow;
        auto shot = renderer->capture();  // also sets the screen's size the camera projects to
        auto rect = t->screenRect(*cam);
        ASSERT_TRUE(rect);
        // The box starts inside out, so the first drawn pixel sets all four sides. If nothing is
        // drawn, x1 stays -1 and the check below stops the test.
        int x0 = 320, y0 = 180, x1 = -1, y1 = -1;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                if (pixel(shot.get(), x, y) != packRGBA(10, 20, 30))
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        ASSERT_GE(x1, 0) << "nothing drawn";
        EXPECT_GE(float(x0), rect->left - 1);
        // x1 is the last drawn pixel while the rectangle's right side is an edge, hence x1 + 1.
        // The other 1 is a pixel of slack for rounding, as on each side.
        EXPECT_LE(float(x1 + 1), rect->right + 1);
        EXPECT_GE(float(y0), rect->top - 1);
        EXPECT_LE(float(y1 + 1), rect->bottom + 1);
        // A rectangle far too wide would pass the four checks above; this one demands that the
        // text fills at least 85 % of its width.
        EXPECT_GT(float(x1 + 1 - x0), 0.85f * (rect->right - rect->left)) << "the glyphs span the rectangle";
        // Removed at once, since every pixel that is not background counts as text and a leftover
        // plate would widen the next case's box.
        e.world().destroyImmediate(o);
    }
    SceneObject* behind = e.world().create("Behind");
    behind->setPosition({0, 0, -20});
    auto* t = behind->add<TextMesh3D>();
    t->text = "Hidden";
    EXPECT_FALSE(t->screenRect(*cam)) << "behind the camera";
}

// A text that changes its words, size or weight between layouts is measured again.
TEST_F(Drawing, ATextsScreenRectangleFollowsItsWordsSizeAndWeight) {
    SceneObject* o = e.world().create("Plate");
    auto* t = o->add<TextMesh3D>();
    t->text = "Ann";
    // A missing rectangle counts as width 0, so it fails the checks for a positive width instead
    // of being dereferenced.
    auto width = [&] {
        auto r = t->screenRect(*cam);
        return r ? r->right - r->left : 0.0f;
    };
    renderer->capture();
    const float shortName = width();
    ASSERT_GT(shortName, 0.0f);
    EXPECT_EQ(width(), shortName) << "the same text measures the same";
    t->text = "Annabelle";
    const float longName = width();
    EXPECT_GT(longName, 1.5f * shortName);
    t->characterSize *= 2;
    EXPECT_GT(width(), 1.5f * longName) << "twice the size";
    // Doubling and halving a float restores it exactly, so from here only the weight differs from
    // when longName was measured.
    t->characterSize /= 2;
    t->bold = false;
    const float regular = width();
    EXPECT_GT(regular, 0.0f);
    EXPECT_NE(regular, longName) << "the regular weight has other widths";
}

// A radial fill shows a wedge from the top turning clockwise, out to the rectangle's edge and corners.
TEST_F(Drawing, ARadialFillShowsAClockwiseWedgeFromTheTopThatReachesTheCorners) {
    SceneObject* canvas = e.world().create("Canvas");
    canvas->add<Canvas>();  // 1280 x 720 design units on 320 x 180 pixels: 4 units a pixel
    SceneObject* dial = e.world().create("Dial", canvas);
    dial->add<UIRect>()->size = {400, 400};  // 100 pixels square round the screen's centre
    auto* image = dial->add<Image>();
    image->color = Color::bytes(255, 255, 255);
    image->fillMethod = FillMethod::Radial;
    // Sample points clockwise from the top right: the middle of each quarter, then three corners.
    const glm::ivec2 at[] = {{20, -20}, {20, 20}, {-20, 20}, {-20, -20}, {47, 47}, {-47, 47}, {-47, -47}};
    struct Case {
        float fill;
        const char* shown;  // one letter per sample point: x drawn, . background
    };
    // A fill of f covers 360 * f degrees. The quarters' middles and the corners lie at 45, 135,
    // 225 and 315 degrees: 0.1 is 36 degrees and reaches none, 0.3 is 108 and passes the first,
    // 0.55 is 198 and passes 135 too, in the quarter and at its corner. A round wedge of 50
    // pixels' radius would miss the corners, about 66 pixels out.
    const Case cases[] = {{0, "......."},    {0.1f, "......."},  {0.3f, "x......"}, {0.55f, "xx..x.."},
                          {0.8f, "xxx.xx."}, {0.99f, "xxxxxxx"}, {1, "xxxxxxx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        image->fillAmount = c.fill;
        auto shot = renderer->capture();
        std::string shown;
        // Screen y grows downwards, so the offset (20, -20) is up and to the right of the centre.
        for (glm::ivec2 p : at) shown += pixel(shot.get(), 160 + p.x, 90 + p.y) == packRGBA(255, 255, 255) ? 'x' : '.';
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(TextCacheTest, LinesAreCachedBySizeAndRenderSizesAreQuantised) {
    auto& cache = TextCache::shared();
    auto a = cache.line("Dirt 123", 24, false);
    ASSERT_NE(a, nullptr) << "DejaVu Sans must be installed";
    // Pointers are compared, not pixels: asking again must return the very same cached line, while
    // another weight below must give a line of its own.
    EXPECT_EQ(a, cache.line("Dirt 123", 24, false));
    EXPECT_NE(a, cache.line("Dirt 123", 24, true));
    // An empty text has no image, so callers must expect null from line(), although measure()
    // still gives such a text a height.
    EXPECT_EQ(cache.line("", 24, false), nullptr);
    EXPECT_GT(cache.measure("WWW", 30, false).x, cache.measure("iii", 30, false).x);
    EXPECT_EQ(TextCache::renderSize(24.4f), 24);
    // Sizes are capped at 200, and large ones share steps, as 101 and 102 do, which limits how
    // many versions of one text get rendered.
    EXPECT_EQ(TextCache::renderSize(1000.0f), 200);
    EXPECT_EQ(TextCache::renderSize(101.0f), TextCache::renderSize(102.0f));
}

TEST(TextCacheTest, KeptSizesAreTheLinesSizesAndAreForgottenWhenNoLongerAskedFor) {
    auto& cache = TextCache::shared();
    // The cache is shared by the whole process; lines measured by earlier tests would upset the
    // exact counts below.
    cache.clear();
    struct Case {
        const char* text;
        int px;
        bool bold;
    };
    // The second and third cases differ from the first in weight or size alone, so a key that left
    // out either would return a wrong size.
    const Case cases[] = {{"Varok", 18, true}, {"Varok", 18, false}, {"Varok", 19, true}, {"WWW iii", 30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.px) + (c.bold ? " bold" : ""));
        // Measured before line() is asked for, so the size cannot simply be read from an image
        // this loop has already made.
        const glm::ivec2 first = cache.measure(c.text, c.px, c.bold);
        EXPECT_EQ(cache.measure(c.text, c.px, c.bold), first) << "asked again";
        auto img = cache.line(c.text, c.px, c.bold);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(first, glm::ivec2(img->width, img->height)) << "the size is the drawn line's";
    }
    EXPECT_NE(cache.measure("Varok", 18, true), cache.measure("Varok", 19, true));
    const glm::ivec2 empty = cache.measure("", 20, false);
    EXPECT_EQ(empty.x, 0);
    EXPECT_GT(empty.y, 0) << "an empty line is one line high";
    // Four cases and the empty line make 5; the repeated questions added no entries.
    EXPECT_EQ(cache.measuredCount(), std::size(cases) + 1);
    // Only the size asked for every frame is kept.
    for (int frame = 0; frame < 120; ++frame) {
        // Asking in every frame keeps this entry in use while the others go unasked for 120 frames
        // and are dropped by endFrame.
        cache.measure("Varok", 18, true);
        cache.endFrame(5);
    }
    EXPECT_EQ(cache.measuredCount(), 1u);
    // The entry was dropped above, so whichever call runs first measures the text again and the
    // other must agree with it.
    EXPECT_EQ(cache.measure("WWW iii", 30, true), cache.measure("WWW iii", 30, true)) << "measured afresh";
}

}  // namespace
