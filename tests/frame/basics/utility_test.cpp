/*
 * Checks small helpers for waiting, geometry, escaping, image resizing, shuffling and scene
 * objects, mostly with values that can be worked out by hand. The inputs are chosen at the edges
 * where such helpers go wrong: rounding of floats, ties between angles, the last pixel of a row
 * and inactive children. Only the tests that touch objects or shared random numbers use the engine
 * fixture.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/draw/images/sprite_renderer.h"
#include "engine/draw/images/texture.h"
#include "frame/extensions/animator_extensions.h"
#include "frame/extensions/color_extension.h"
#include "frame/extensions/list_extension.h"
#include "frame/extensions/number_extensions.h"
#include "frame/extensions/texture_extension.h"
#include "frame/extensions/vector_extensions.h"
#include "frame/utility/common_utility.h"
#include "support/fixtures/engine_test.h"

namespace {

namespace Common = SWUtility::CommonUtility;
using Utilities = support::EngineTest;

TEST(TimedWait, IsCutToTenthsUpToTenSeconds) {
    // Times are cut and not rounded, so 0.19 waits 0.1 and 0.05 waits 0, while 12.34 is left
    // alone. The float 0.7 lies slightly below 0.7, so cutting its exact tenfold value would
    // wrongly give 0.6.
    for (const auto [asked, waited] :
         {std::pair{0.05f, 0.0f}, {0.19f, 0.1f}, {0.7f, 0.7f}, {2.57f, 2.5f}, {10.05f, 10.0f}, {12.34f, 12.34f}}) {
        EXPECT_FLOAT_EQ(WaitSecond::Get(asked).seconds, waited) << asked;
    }
    EXPECT_EQ(WaitSecond::Get(-1).kind, engine::Wait::Kind::NextFrame);
}

TEST(Geometry, CurvesAnglesAndRotations) {
    // At the midpoint the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is
    // 0.5 * 2 = 1.
    EXPECT_EQ(Common::BezierCurve(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), Vec3(1, 1, 0));
    EXPECT_EQ(Common::MinMax(5, 10, 0), 10);
    // The result is the target angle plus or minus full turns, whichever lies nearest to the first
    // angle. From 350 to 10 the short way leads up to 370, not back by 340 degrees. At exactly
    // half a turn the negative side wins.
    EXPECT_EQ(NumberExtensions::closestRot(350, 10), 370);
    EXPECT_EQ(NumberExtensions::closestRot(10, 350), -10);
    EXPECT_EQ(NumberExtensions::closestRot(0, 180), -180);
    // Components smaller than a thousandth become 0. The test goes by magnitude, so -0.002 is
    // kept.
    EXPECT_EQ(VectorExtensions::ZEROe3({0.0005f, -0.002f, 1}), Vec3(0, -0.002f, 1));
    EXPECT_LT(glm::distance(Common::RotatePointAroundPivot({2, 5, 5}, {9, 9, 9}, {0, 0, 90}), Vec3(0, 2, 0)), 1e-5f);

    const Vec3 forward = glm::normalize(Vec3(1, 2, -3));
    EXPECT_LT(glm::distance(VectorExtensions::ToQuaternion(forward) * Vec3(0, 0, 1), forward), 1e-5f);
}

TEST(MailLink, EscapesAllThatCouldEndAField) {
    // A space becomes %20 and not a plus sign, and é is escaped as its two UTF-8 bytes.
    EXPECT_EQ(Common::MyEscapeURL("a b+c&d=é\n"), "a%20b%2bc%26d%3d%c3%a9%0a");
}

TEST(TextureResize, SamplesByFilterAndNeverLeavesTheSource) {
    using enum TextureExtension::FilterMode;
    // Builds an image one pixel high with the values in the red channel, so a resize reads as a
    // plain list of numbers.
    const auto resizedReds = [](const std::vector<std::uint8_t>& reds, float width,
                                TextureExtension::FilterMode filter) {
        platform::Bitmap row{static_cast<int>(reds.size()), 1};
        for (const auto red : reds) row.pixels.push_back({red, 0, 0, 255});
        const auto resized = TextureExtension::ResizeTexture(engine::Texture(row), width, 1, filter);
        std::vector<int> result;
        for (const platform::Pixel& pixel : resized->Pixels().pixels) result.push_back(pixel.r);
        return result;
    };
    // The second pixel averages 20 and 40 to 30; the first stays 10.
    EXPECT_THAT(resizedReds({10, 20, 40, 80}, 2, Average), testing::ElementsAre(10, 30));
    // The width of 2.9 is cut to 2 pixels, which then sample positions 0 and 2.
    EXPECT_THAT(resizedReds({10, 20, 40, 80}, 2.9f, Nearest), testing::ElementsAre(10, 40));
    EXPECT_THAT(resizedReds({10, 20}, 4, Nearest), testing::ElementsAre(10, 10, 20, 20));
    // The last pixel has no right neighbour to blend with, so it repeats 20 and does not read past
    // the row.
    EXPECT_THAT(resizedReds({10, 20}, 4, Biliner), testing::ElementsAre(10, 15, 20, 20));
}

TEST_F(Utilities, AnAbsentAnimatorIsInNoState) {
    EXPECT_FALSE(SW::AnimatorExtensions::IsCurrentState({}, 0, ""));
}

TEST_F(Utilities, ShuffleMixesAndKeepsEveryElement) {
    // A fixed seed keeps the inequality below repeatable, as a random shuffle could by chance
    // return the original order.
    Global<base::Random>().Seed(1);
    const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8};
    auto mixed = ordered;
    EXPECT_THAT(ListExtension::Shuffle(mixed), testing::UnorderedElementsAreArray(ordered));
    EXPECT_NE(mixed, ordered);
}

TEST_F(Utilities, ANamedMaterialColourIsApartFromTheMainOne) {
    Object& tile = engine::NewObject("Tile");
    tile.Add<engine::SpriteRenderer>();
    Common::SetAlpha(tile, 0.5f);
    // Set after the main colour, so a helper that ignored the name would overwrite the white
    // checked next.
    Common::SetColor(tile, base::kBlack, "tint");
    EXPECT_EQ(Common::GetColor(tile), SW::ColorExtension::SetAlpha(base::kWhite, 0.5f));
    EXPECT_EQ(Common::GetColor(tile, "tint"), base::kBlack);
}

TEST_F(Utilities, LayersAndClearingReachOnlyActiveObjects) {
    Object& root = engine::NewObject("Root");
    const Ref deep = root.AddChild("Child").AddChild("Deep");
    const Ref hidden = root.AddChild("Hidden");
    hidden->SetActive(false);
    Common::SetLayer(root, 5, true);
    EXPECT_EQ(deep->layer, 5);
    // The inactive child is passed over even though the change was asked to reach all descendants.
    EXPECT_EQ(hidden->layer, 0);

    // Parent and child are both tagged, so destroying the parent also takes away an object that is
    // itself due to be cleared.
    deep->tag = deep->Parent()->tag = "ClearObject";
    Common::DestroyClearTag();
    EXPECT_THAT(root.Children(), testing::ElementsAre(hidden));
}

}  // namespace
