#include "tap_levels/levels.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using tap_levels::Tap;
using testing::DoubleNear;

constexpr int kRate = 48000;

// Silence for 0.2 s, a tone of amplitude 0.1 for 0.2 s, the same tone at 0.2 for 0.2 s, and then at 0.2 still.
std::vector<float> Steps() {
    std::vector<float> mono(kRate);
    for (int i = kRate / 5; i < kRate; ++i) {
        const double amplitude = i < 2 * kRate / 5 ? 0.1 : 0.2;
        mono[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * 480 * i / kRate));
    }
    return mono;
}

TEST(TapLevels, ARiseIsTheLevelAfterTheTapOverTheLevelBefore) {
    const std::vector<float> mono = Steps();
    const std::vector<Tap> taps{{kRate / 5, true}, {2 * kRate / 5, false}, {4 * kRate / 5, false}};
    const auto levels = tap_levels::MeasureTaps(mono, kRate, taps);
    ASSERT_EQ(levels.size(), 3);
    // A sine of amplitude 0.1 has a level of 20 log10(0.1 / sqrt 2).
    EXPECT_THAT(levels[0].after, DoubleNear(-23.0, 0.1));
    EXPECT_GT(levels[0].rise, 60);
    EXPECT_THAT(levels[1].rise, DoubleNear(6.02, 0.05));
    EXPECT_THAT(levels[2].rise, DoubleNear(0, 0.05));
}

TEST(TapLevels, TheFiguresCountTheQuietTapsAndTheMelodyAmongTheLoudest) {
    const std::vector<Tap> taps{{0, true}, {0, false}, {0, true}, {0, false}, {0, false}};
    const std::vector<tap_levels::TapLevel> levels{{-10, 9}, {-12, 1}, {-20, 4}, {-15, 2.5}, {-11, 6}};
    const tap_levels::SongFigures figures = tap_levels::Summarise(taps, levels);
    EXPECT_EQ(figures.taps, 5);
    EXPECT_EQ(figures.unheard, 2);
    EXPECT_EQ(figures.smallestRise, 1);
    EXPECT_EQ(figures.medianRise, 4);
    // The two loudest are the first melody tap and the last tap.
    EXPECT_EQ(figures.melodyShareOfLoudest, 0.5);

    EXPECT_EQ(tap_levels::Summarise({}, {}).taps, 0);
}

}  // namespace
