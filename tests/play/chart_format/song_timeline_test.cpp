/*
 * Checks how SongTimeline turns ticks into seconds and back when the tempo changes at steps, using
 * one timeline with two tempos. The expected times follow from 480 ticks to a quarter note.
 */
#include "play/chart_format/song_timeline.h"

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// 120 quarter notes a minute to tick 960, then 240 to tick 1920, where the last tempo holds on. The steps are given
// out of order.
const SW::SongTimeline kStepping({1920, 960}, {120, 240});
// At 120 quarter notes a minute a tick lasts 1/960 of a second, and at 240 half as long.
constexpr double kSlowTick = 60.0 / (120 * SW::kTicksPerQuarter);
constexpr double kFastTick = 60.0 / (240 * SW::kTicksPerQuarter);

TEST(SongTimeline, EachTickFallsAtTheTempoOfItsStep) {
    struct Case {
        int tick;
        double seconds;
    };
    // Tick 1440 lies 480 ticks past the step at 960: 1 second for the slow part and 480/1920 for
    // the fast one make 1.25.
    for (const Case& c :
         {Case{0, 0}, Case{480, 0.5}, Case{960, 1}, Case{1440, 1.25}, Case{1920, 1.5}, Case{2400, 1.75}})
        EXPECT_DOUBLE_EQ(kStepping.Seconds(c.tick), c.seconds) << "tick " << c.tick;
}

TEST(SongTimeline, ANoteStruckAtAStepPointIsHeldAtTheTempoAfterIt) {
    EXPECT_DOUBLE_EQ(kStepping.SecondsPerTickAt(959), kSlowTick);
    EXPECT_DOUBLE_EQ(kStepping.SecondsPerTickAt(960), kFastTick);
    EXPECT_DOUBLE_EQ(kStepping.SecondsPerTickAt(5000), kFastTick);
}

TEST(SongTimeline, TheTickAfterATimeIsTheFirstThatReachesIt) {
    struct Case {
        int from;
        double seconds;
        int tick;
    };
    // Half a tick too much rounds up, from 480.5 to 481. From tick 480, 0.75 seconds crosses the
    // step: 0.5 to reach 960, then 0.25 at the fast tempo, which is 480 ticks more.
    for (const Case& c : {Case{0, 0.5, 480}, Case{0, 0.5 + kSlowTick / 2, 481}, Case{480, 0.75, 1440},
                          Case{1440, 0, 1440}, Case{2000, 0.25, 2480}}) {
        EXPECT_EQ(kStepping.TickAfter(c.from, c.seconds), c.tick) << c.seconds << " s after tick " << c.from;
    }
}

TEST(SongTimeline, ASongNeedsATempoAboveNought) {
    // No tempo at all, a zero after a good one, a negative one, and NaN, which a plain test for
    // "zero or less" would let through, as its comparisons are false.
    for (const std::vector<double>& tempos :
         {std::vector<double>{}, {120, 0}, {-60}, {std::numeric_limits<double>::quiet_NaN()}}) {
        EXPECT_THROW(SW::SongTimeline({960}, tempos), std::invalid_argument) << tempos.size() << " tempos";
    }
}

}  // namespace
