/*
 * Builds small scenes of canvases, sprites, masks and particles, draws them and compares single
 * pixels, often together with what a pointer would hit at the same place. At() counts pixels from
 * the middle of the screen with y upwards, while GraphicsAt() takes screen positions, hence the
 * added kMiddle. World sprites show 100 pixels to a unit unless a camera changes that. The last
 * tests replace the window, the picture files or the renderer to reach cases that a plain scene
 * does not.
 */
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/draw/images/atlas_pages.h"
#include "engine/draw/images/image.h"
#include "engine/draw/images/sprite_renderer.h"
#include "engine/draw/particles/particles.h"
#include "support/fixtures/picture_test.h"
#include "support/surroundings/temp_folder.h"

namespace engine {
namespace {

using base::Color;
using base::kBlack;
using base::kWhite;
using base::Vec2;
using support::IsNear;
using testing::ElementsAre;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vec2 kMiddle = screen::kSize / 2.0f;

class Drawing : public support::PictureTest {
protected:
    static Image& Box(Object& parent, Color color, Vec2 size = {100, 100}, Vec2 position = {0, 0}) {
        return parent.AddChild("Box", {.position = position, .size = size}).Add<Image>(nullptr, color);
    }

    static SpriteRef Plain(Color color, int side = 100) {
        return MakeSprite(
            std::make_shared<Texture>(platform::Bitmap::Filled(side, side, platform::Pixel::From(color))));
    }

    // Green, with a red edge of 10 on the left and a blue one of 20 on top.
    static SpriteRef Framed() {
        // Copies the sprite but shares its texture, which is harmless here because Plain makes a
        // new one for each call.
        Sprite sprite = *Plain(kGreen, 60);
        for (int y = 0; y < 60; ++y) {
            // Rows count from the bottom, so y from 40 up is the top edge. Blue is tested first
            // and wins the corner that it shares with red.
            for (int x = 0; x < 60; ++x) sprite.texture->SetPixel(x, y, y >= 40 ? kBlue : x < 10 ? kRed : kGreen);
        }
        sprite.border = {.left = 10, .top = 20, .right = 5, .bottom = 5};
        return std::make_shared<Sprite>(sprite);
    }
};

TEST_F(Drawing, CanvasesAndSpritesShareOneOrderForPixelsAndHits) {
    // Its order of -50 is the lowest here, but the sorting layer is compared first and puts it in
    // front of everything.
    Image& forward = Box(NewCanvas("Forward", -50, sorting_layer::FromName("Forward")).Owner(), kWhite);
    Object& page = NewCanvas("Page", 10).Owner();
    Image& lifted = Box(page, kRed);
    auto& nested = lifted.Owner().Add<Canvas>();
    // Takes the red box out of its page's order of 10 and puts it at 30, in front of the sprite at
    // 20.
    nested.overrideSorting = true;
    nested.sortingOrder = 30;
    Image& early = Box(page, kRed);
    Image& late = Box(page, kGreen);
    auto& sprite = NewObject("Sprite").Add<SpriteRenderer>(Plain(kBlue), 20);
    sprite.hitTarget = true;

    const std::vector<Ref<Graphic>> frontToBack{forward, lifted, sprite, late, early};
    EXPECT_EQ(GraphicsAt(kMiddle), frontToBack);
    for (const Color expected : {kWhite, kRed, kBlue, kGreen, kRed}) {
        Shoot();
        EXPECT_THAT(At(0, 0), IsNear(expected));
        // Removes the front graphic, so the next picture must show the one that the hit list named
        // second.
        GraphicsAt(kMiddle).front()->SetEnabled(false);
    }
}

TEST_F(Drawing, AGroupKeepsItsMembersTogetherAndTheLowerZBreaksATie) {
    Object& group = NewObject("Group");
    group.Add<SortingGroup>().sortingOrder = 1;
    auto& high = group.AddChild("High").Add<SpriteRenderer>(Plain(kRed), 99);
    auto& low = group.AddChild("Low").Add<SpriteRenderer>(Plain(kRed), -99);
    auto& near = NewObject("Near").Add<SpriteRenderer>(Plain(kRed), 2);
    near.Owner().localZ = -1;
    auto& far = NewObject("Far").Add<SpriteRenderer>(Plain(kRed), 2);
    auto& behind = NewObject("Behind").Add<SpriteRenderer>(Plain(kRed), 0);

    std::vector<Graphic*> order;
    for (const PlacedGraphic& placed : DrawList()) order.push_back(placed.graphic.Get());
    // The list runs from back to front. The orders 99 and -99 count only within the group, which
    // as a whole stands at 1. Far and Near tie at 2, and the lower z is drawn last, though Near
    // was made first.
    EXPECT_THAT(order, ElementsAre(&behind, &low, &high, &far, &near));
}

TEST_F(Drawing, NestedMasksClipPixelsAndHitsAlike) {
    Object& outer = Page().AddChild("Outer", {.position = {50, 0}, .size = {200, 400}});
    // Its place is relative to the outer mask. The outer one spans x -50 to 150 and y -200 to 200,
    // the inner one x -150 to 250 and y 50 to 150, so x -50 to 150 and y 50 to 150 remain.
    Object& inner = outer.AddChild("Inner", {.position = {0, 100}, .size = {400, 100}});
    outer.Add<RectMask>();
    inner.Add<RectMask>();
    Box(inner, kRed, {900, 900});
    // Spans y 150 to 170, just above what the masks leave: it stays in the draw list but is not
    // visible.
    Box(inner, kGreen, {20, 20}, {0, 60});
    Shoot();

    for (const Vec2 inside : {Vec2(-50, 50), Vec2(149, 149)}) {
        EXPECT_THAT(At(inside.x, inside.y), IsNear(kRed));
        // The added half moves the point from the pixel's corner to its centre.
        EXPECT_EQ(GraphicsAt(kMiddle + inside + 0.5f).size(), 1);
    }
    for (const Vec2 outside : {Vec2(-51, 50), Vec2(-50, 49), Vec2(150, 149), Vec2(50, 160)}) {
        EXPECT_THAT(At(outside.x, outside.y), IsNear(kBlack));
        EXPECT_TRUE(GraphicsAt(kMiddle + outside + 0.5f).empty());
    }
    EXPECT_TRUE(DrawList().front().IsVisible());
    EXPECT_FALSE(DrawList().back().IsVisible());
}

TEST_F(Drawing, GroupsFadeAndReleaseThePointerOfAllBelowThem) {
    auto& outer = Page().Add<CanvasGroup>();
    Image& box = Box(Page(), kWhite);
    // Sets both groups to one half; nested they multiply to 0.25, seen as dark grey over black.
    outer.alpha = box.Owner().Add<CanvasGroup>().alpha = 0.5f;
    Shoot();
    EXPECT_THAT(At(0, 0), IsNear({0.25f, 0.25f, 0.25f}));

    outer.alpha = 0;
    // A group that has faded to nothing still takes the pointer; only blocksPointer lets it
    // through.
    EXPECT_EQ(GraphicsAt(kMiddle).size(), 1);
    outer.blocksPointer = outer.interactable = false;
    EXPECT_TRUE(GraphicsAt(kMiddle).empty());
    EXPECT_FALSE(GroupsAllowInteraction(box.Owner()));
}

TEST_F(Drawing, SlicesKeepTheirBordersOnACanvasAndInTheWorld) {
    Page().AddChild("Panel", {.position = {0, 300}, .size = {400, 200}}).Add<Image>(Framed());
    auto& tile = NewObject("Tile", {.position = {0, -3}}).Add<SpriteRenderer>(Framed());
    tile.sliced = true;
    // Four by two units are 400 by 200 pixels, the size of the panel, and -3 units lie as far
    // below the middle as the panel lies above it. One set of checks therefore serves both.
    tile.size = {4, 2};
    Shoot();

    for (const int y : {300, -300}) {
        EXPECT_THAT(At(-201, y), IsNear(kBlack));
        // The left border keeps its 10 pixels, from -200 to -190, however wide the picture is
        // stretched. The top one likewise keeps its 20, from y + 80 to y + 100.
        EXPECT_THAT(At(-191, y), IsNear(kRed));
        EXPECT_THAT(At(-185, y), IsNear(kGreen));
        EXPECT_THAT(At(0, y + 80), IsNear(kBlue));
        EXPECT_THAT(At(0, y + 75), IsNear(kGreen));
    }
}

TEST_F(Drawing, FillsCoverTheirShare) {
    using enum Image::Fill;
    struct Case {
        Image::Fill fill;
        float amount;
        // The quarters, clockwise from the top right.
        std::string covered;
    };
    Image& image = Box(Page(), kWhite);
    image.mode = Image::Mode::Filled;
    for (const auto& [fill, amount, covered] : std::vector<Case>{{FromLeft, 0.3f, "..##"},
                                                                 {FromRight, 0.3f, "##.."},
                                                                 {FromBottom, 0.3f, ".##."},
                                                                 {FromTop, 0.3f, "#..#"},
                                                                 {FromLeft, 0.2f, "...."},
                                                                 {Clockwise, 0, "...."},
                                                                 {Clockwise, 0.15f, "#..."},
                                                                 {Clockwise, 0.6f, "##.."},
                                                                 {Clockwise, 0.65f, "###."},
                                                                 {CounterClockwise, 0.65f, ".###"},
                                                                 {CounterClockwise, 1, "####"}}) {
        image.fill = fill;
        image.fillAmount = amount;
        Shoot();
        std::string seen;
        // Samples the middle of each quarter. From the left, 0.3 of 100 reaches x = -20 and covers
        // the samples at -25, while 0.2 stops at -30 and misses them. Clockwise, 0.6 is 216
        // degrees and falls short of the third sample at 225, while 0.65 is 234 and passes it.
        for (const Color color : {At(25, 25), At(25, -25), At(-25, -25), At(-25, 25)}) seen += color.r > 0 ? '#' : '.';
        EXPECT_EQ(seen, covered) << static_cast<int>(fill) << " at " << amount;
    }
}

TEST_F(Drawing, BlendingAddsLightAndLeavesNoDarkFringe) {
    Box(Page(), kRed, {100, 100}, {0, 300});
    Box(Page(), kGreen.WithAlpha(0.5f), {100, 100}, {0, 300}).blend = Blend::Additive;
    Box(Page(), kWhite, {400, 100});
    // Only the left pixel is set. Stretched over the white box, the two blend into each other at
    // the middle, where mixing in the clear pixel's black would give a grey of 0.75 instead of
    // white.
    const auto halfClear = std::make_shared<Texture>(2, 1);
    halfClear->SetPixel(0, 0, kWhite);
    Box(Page(), kWhite, {400, 100}).sprite = MakeSprite(halfClear);
    Shoot();

    EXPECT_THAT(At(0, 300), IsNear({1, 0.5f, 0}));
    EXPECT_THAT(At(0, 0), IsNear(kWhite));
}

TEST_F(Drawing, AMeshEffectChangesTheGraphicOnItsObject) {
    struct Shift : Component, MeshEffect {
        void ModifyMesh(Mesh& mesh) override {
            // Writes each vertex anew with only a position and a colour, moved 200 to the right.
            for (Vertex& vertex : mesh.vertices) vertex = {vertex.position + Vec2(200, 0), kBlue};
        }
    };
    Box(Page(), kRed).Owner().Add<Shift>();
    Shoot();
    EXPECT_THAT(At(0, 0), IsNear(kBlack));
    EXPECT_THAT(At(200, 0), IsNear(kBlue));
}

TEST_F(Drawing, TheCameraMovesTheWorldButNotTheCanvases) {
    auto& camera = NewObject("Camera", {.position = {1, 0}}).Add<Camera>();
    // Half the screen's 640 pixels show 3.2 units, so a unit is 200 pixels. The sprite of 0.2
    // units becomes 40 wide and, with the camera at x = 1, is centred at -200.
    camera.halfHeight = 3.2f;
    camera.background = kBlue;
    NewObject("Sprite").Add<SpriteRenderer>(Plain(kRed, 20));
    Box(Page(), kGreen);
    Shoot();

    EXPECT_THAT(At(-215, 15), IsNear(kRed));
    EXPECT_THAT(At(0, 0), IsNear(kGreen));
    EXPECT_THAT(At(200, 0), IsNear(kBlue));
    // 160 is 200 pixels left of the screen's middle at 360, which is one unit left of the camera,
    // so x is 0.
    EXPECT_NEAR(camera.ScreenToWorld({160, 640}).x, 0, 1e-4);
}

TEST_F(Drawing, ACanvasKeepsTheScreensSizeWhenMovedUnderAnother) {
    Object& popup = NewCanvas("Popup").Owner();
    popup.SetParent(Page());
    Step();
    EXPECT_NEAR(ScreenRect(popup).width, screen::kWidth, 0.01);
    EXPECT_EQ(popup.Size(), screen::kSize);
}

TEST_F(Drawing, ParticlesFlyOutAndDie) {
    // Equal limits leave nothing to chance: all three fly straight up at 400 a second, are at 200
    // after half a second, and cover 180 to 220.
    auto& emitter = Page().AddChild("Sparks").Add<ParticleEmitter>(ParticleSettings{.sprite = Plain(kRed),
                                                                                    .burst = 3,
                                                                                    .speed = {400, 400},
                                                                                    .direction = {90, 90},
                                                                                    .width = {40, 40},
                                                                                    .endTint = kWhite});
    StepSeconds(0.5f);
    Shoot();
    EXPECT_EQ(emitter.Count(), 3);
    EXPECT_THAT(At(0, 195), IsNear(kRed));
    EXPECT_THAT(At(0, 0), IsNear(kBlack));

    StepSeconds(0.6f);
    EXPECT_EQ(emitter.Count(), 0);
}

TEST_F(Drawing, AWindowOfAnotherShapeShowsTheWholeScreenScaled) {
    // The height allows half scale, 640 for 1280, so the picture is 360 wide and the rest of the
    // window is not part of the capture.
    UseWindow(1001, 640);
    Box(Page(), kBlue, screen::kSize);
    // Fills the upper left 200 by 200 of the screen, which is 100 by 100 in the picture. The red
    // must end between x = 99 and x = 100.
    Object& mask = Page().AddChild("Mask", {.position = {-260, 540}, .size = {200, 200}});
    mask.Add<RectMask>();
    Box(mask, kRed, {900, 900});

    const platform::Bitmap picture = screen::Capture();
    ASSERT_EQ(Vec2(picture.width, picture.height), Vec2(360, 640));
    EXPECT_THAT(picture.At(0, 0).ToColor(), IsNear(kRed));
    EXPECT_THAT(picture.At(99, 99).ToColor(), IsNear(kRed));
    EXPECT_THAT(picture.At(100, 99).ToColor(), IsNear(kBlue));
    EXPECT_THAT(picture.At(359, 639).ToColor(), IsNear(kBlue));
}

// A scene's first frame reads its pages side by side.
TEST_F(Drawing, PagesFirstShownTogetherAllComeInAndABrokenOneStaysClear) {
    const support::TempFolder folder;
    const std::vector<Color> colours{kRed, kGreen, kBlue, kWhite, kRed, kGreen};
    // Runs one past the colours, so that the seventh page is the one that cannot be decoded.
    for (std::size_t page = 0; page <= colours.size(); ++page) {
        const auto file = folder / (std::to_string(page) + ".png");
        if (page < colours.size()) {
            platform::WritePng(platform::Bitmap::Filled(40, 40, platform::Pixel::From(colours[page])), file);
        } else {
            base::ReplaceFile(file, "not a picture");
        }
        const Vec2 place{-300 + 100 * static_cast<float>(page), 0};
        Box(Page(), kWhite, {50, 50}, place).sprite = MakeSprite(Global<AtlasPages>().Add(file, 40, 40));
    }

    Shoot();
    for (std::size_t page = 0; page < colours.size(); ++page) {
        EXPECT_THAT(At(-300 + 100 * static_cast<int>(page), 0), IsNear(colours[page])) << page;
    }
    EXPECT_THAT(At(-300 + 100 * static_cast<int>(colours.size()), 0), IsNear(kBlack));
}

// Drawing would wait for the last picture, and a press that comes meanwhile for the frame.
TEST_F(Drawing, AFrameDrawsNothingWhileTheLastPictureIsStillBeingPresented) {
    struct SlowRenderer final : platform::Renderer {
        std::unique_ptr<platform::DeviceTexture> Upload(const platform::DevicePicture&) override { return nullptr; }
        Vec2 Begin(Color) override {
            ++begun;
            return screen::kSize;
        }
        void Draw(const platform::DeviceTexture*, std::span<const platform::DeviceVertex>, const base::Rect&) override {
        }
        platform::Bitmap ReadPixels() override { return {}; }
        // Stays busy until the test clears the flag, as a slow display would.
        void Present() override { presenting = true; }
        bool IsPresenting() override { return presenting; }

        int begun = 0;
        bool presenting = false;
    };
    const auto renderer = std::make_shared<SlowRenderer>();
    // The source holds a share of the renderer, which keeps it alive for as long as the source is
    // in place.
    screen::SetRendererSource([renderer]() -> platform::Renderer& { return *renderer; });
    Box(Page(), kBlue);

    screen::Draw();
    screen::Draw();
    EXPECT_EQ(renderer->begun, 1);
    renderer->presenting = false;
    screen::Draw();
    EXPECT_EQ(renderer->begun, 2);
}

}  // namespace
}  // namespace engine
