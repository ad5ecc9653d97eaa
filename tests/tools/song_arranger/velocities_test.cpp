#include "song_arranger/velocities.h"

#include <gtest/gtest.h>

namespace songs {
namespace {

// From wherever a fill note starts, each raise plays it louder, and none past the loudest fill note.
TEST(FillVelocities, EachRaiseIsLouderUpToTheLoudestFill) {
    const double loudest = VolumeOf(kLoudestVelocity);
    for (int hundredths = 1; hundredths <= 90; ++hundredths) {
        int velocity = VelocityFor(hundredths / 100.0);
        EXPECT_GE(VolumeOf(velocity), std::min(hundredths / 100.0, loudest) - 1e-6) << hundredths;
        while (velocity != kLoudestVelocity) {
            const int louder = LouderBy(velocity, 1);
            ASSERT_GT(VolumeOf(louder), VolumeOf(velocity)) << velocity << " raised to " << louder;
            ASSERT_LE(VolumeOf(louder), loudest) << velocity << " raised to " << louder;
            velocity = louder;
        }
    }
}

}  // namespace
}  // namespace songs
