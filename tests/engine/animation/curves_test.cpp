/*
 * Checks the easing functions at a quarter of the way and near both ends, and keyframe curves
 * inside and outside their range.
 */
#include <gtest/gtest.h>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"

namespace engine {
namespace {

TEST(Eases, FollowTheStandardEquations) {
    using enum Ease;
    const std::pair<Ease, float> atAQuarter[] = {
        {OutQuad, 0.4375f}, {InQuad, 0.0625f},     {InOutCubic, 0.0625f}, {OutQuint, 0.7627f},
        {InSine, 0.0761f},  {OutExpo, 0.8232f},    {InCirc, 0.0318f},     {OutBounce, 0.4727f},
        {OutBack, 0.8174f}, {InOutBack, -0.0997f}, {OutElastic, 0.9116f}, {InOutElastic, 0.0120f},
        {PingPong, 0.25f},
    };
    for (const auto& [ease, expected] : atAQuarter) {
        EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-3f) << static_cast<int>(ease);
    }
}

TEST(Eases, DoNotJumpAtTheirEnds) {
    for (int number = 0; number <= static_cast<int>(Ease::Curve); ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01f) << number;
        // Compared with the ease's own value at 1 and not with 1 itself, so an ease may finish
        // elsewhere as long as it arrives without a jump.
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), Eased(ease, 1), 0.01f) << number;
    }
}

TEST(Curves, FollowTheirTangentsAndWrap) {
    // Keys without tangents are flat: a quarter of the way gives 3/16 - 2/64 = 0.15625, times 8 is
    // 1.25. The extra parentheses keep the commas from splitting the macro's arguments.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {2, 8}}}.At(0.5f)), 1.25f);
    Curve line = Curve::Line(1, 0, 3, 10);
    EXPECT_FLOAT_EQ(line.At(1.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.At(3.5f), 10);
    line.wrap = Curve::Wrap::Loop;
    // The line spans 2, so looping takes 3.5 back to 1.5 and 0.5 forward to 2.5. PingPong mirrors
    // 3.5 at the end, 3, to 2.5.
    EXPECT_FLOAT_EQ(line.At(3.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.At(0.5f), 7.5f);
    line.wrap = Curve::Wrap::PingPong;
    EXPECT_FLOAT_EQ(line.At(3.5f), 7.5f);
}

}  // namespace
}  // namespace engine
