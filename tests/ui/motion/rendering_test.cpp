/*
 * Checks the gradient on a panel both as drawn pixels and as the mesh behind them, then the
 * helpers for skeleton animation. Strip builds the image's own mesh first and lets the gradient
 * rewrite it, so it shows the effect without drawing a frame.
 */
#include "engine/core/time.h"
#include "support/fixtures/touch_test.h"
#include "ui/rendering/gradient_image.h"
#include "ui/rendering/material_utility.h"
#include "ui/rendering/skeleton_utility.h"

namespace {

using support::IsNear;

class Rendering : public support::TouchTest {
protected:
    engine::Mesh Strip() {
        engine::Mesh mesh;
        panel.Get<engine::Image>()->BuildMesh(mesh);
        gradient.ModifyMesh(mesh);
        return mesh;
    }

    Object& panel = Panel(Page(), {400, 200});
    SW::GradientImage& gradient = panel.Add<SW::GradientImage>();
};

TEST_F(Rendering, TheDefaultGradientRisesToTheRightAndAMaterialTintsIt) {
    engine::Material block;
    SWUtility::MaterialUtility::SetMaterialValue(&block, panel.Get<engine::Image>(), "tint", Color{1, 0, 1});
    Shoot();
    // The panel spans -200 to 200, so x = -100 is a quarter of the way: 0.25 times the tint, which
    // has no green.
    EXPECT_THAT(At(-100, 0), IsNear({0.25f, 0, 0.25f}));
    EXPECT_THAT(At(199, 90), IsNear({1, 0, 1}));
}

TEST_F(Rendering, TheStripHasAPairOfVerticesAtEveryKey) {
    gradient.GradientType = SW::GradientImage::Type::Vertical;
    gradient.Offset = 0.25f;
    gradient.EffectGradient.keys = {{base::kBlack, 0}, {{1, 0, 0}, 0.5f}, {base::kWhite, 1}};
    const engine::Mesh mesh = Strip();
    // Three keys give three pairs of vertices, and the two bands between them take two triangles
    // each.
    ASSERT_EQ(mesh.vertices.size(), 6U);
    EXPECT_EQ(mesh.triangles.size(), 4U);
    EXPECT_EQ(mesh.vertices[0].color, base::kBlack);
    EXPECT_EQ(mesh.vertices[3].position, Vec2(200, 0));
    // The offset shifts the gradient up, so the middle pair samples 0.5 - 0.25 = 0.25, halfway
    // from black to red. 127.5 rounds to 128 in a byte.
    EXPECT_EQ(mesh.vertices[3].color.r, 128.0f / 255);
    gradient.BlendMode = SW::GradientImage::Blend::Add;
    EXPECT_EQ(Strip().vertices[3].color, base::kWhite);
}

TEST_F(Rendering, AGradientWithoutExtentColoursNothing) {
    gradient.EffectGradient.keys = {{base::kBlack, 0.5f}};
    EXPECT_THAT(Strip().triangles, testing::IsEmpty());
    gradient.EffectGradient.keys.push_back({base::kBlack, 0.5f});
    // Two keys at one place leave no length to divide by. White, not the black of the keys, shows
    // that the vertices were left alone.
    EXPECT_EQ(Strip().vertices.at(0).color, base::kWhite);
}

TEST_F(Rendering, SkeletonHelpersSurviveWhatIsMissing) {
    using namespace SWUtility::SkeletonUtility;
    const Ref<engine::Skeleton> figure =
        panel.AddChild("Figure").Add<engine::Skeleton>(engine::LoadSkeleton("gallery/present"));
    // Moves the clock on, so that a sync which wrongly sets the time is told apart from one that
    // leaves it at 0.
    Step(10);
    SetAnimation({}, 0, "idle", true);
    SetAnimation(figure, 0, "unknown", true);
    AnimationSync(figure);
    EXPECT_EQ(figure->Time(), 0);
    SetAnimation(figure, 0, "idle", true);
    AnimationSync(figure);
    EXPECT_EQ(figure->Time(), engine::time::Scaled());

    SetTimeScale(figure, 2);
    EXPECT_EQ(GetAnimationTime(figure, "idle"), 1);
    EXPECT_EQ(GetAnimationTime(figure, "unknown"), 0);
    // A scale of 0 has to give a plain 0, as an unknown name does.
    SetTimeScale(figure, 0);
    EXPECT_EQ(GetAnimationTime(figure, "idle"), 0);
}

}  // namespace
