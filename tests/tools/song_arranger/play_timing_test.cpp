#include <gtest/gtest.h>

#include "song_arranger/listening.h"

namespace {

constexpr int kRate = 48000;

// The game's frames are 800 samples long. At 120 a minute an eighth is 12,000 samples, 15 frames; at 130, 11,077.
TEST(StartInPlay, NotesSoundWhereTheGamesFramesPlayThem) {
    struct Case {
        double tempo;
        int tick;
        long phase;
        long sample;
    };
    // Tiles begin at 0, 480 and 960; the one at 960 is long.
    const std::vector<int> rowStarts{0, 480, 960};
    const Case cases[] = {
        // A tap on a frame's start sounds there; one inside a frame, at the start of the next.
        {120, 480, 0, 24000},
        {130, 480, 0, 22400},
        // The frames may fall anywhere against the song.
        {120, 480, 100, 24100},
        {130, 480, 500, 22900},
        // A note inside a tile waits whole frames after its tap: 7.5 frames are 8.
        {120, 600, 0, 30400},
        // In a later eighth of a long tile the hold reaches it during a frame, one frame sooner than its time.
        {120, 1200, 0, 59200},
        {120, 1320, 0, 65600},
    };
    for (const Case& c : cases) {
        const songs::Timeline timeline({}, {c.tempo});
        EXPECT_EQ(songs::StartInPlay(timeline, rowStarts, c.tick, kRate, c.phase), c.sample)
            << "tick " << c.tick << " at " << c.tempo << " with the frames " << c.phase << " samples in";
    }
}

}  // namespace
