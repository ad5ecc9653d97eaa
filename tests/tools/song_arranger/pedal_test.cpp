#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "song_arranger/score.h"

namespace songs {
namespace {

// A bar of 4/4 with its downbeat at 0: a bass note and a broken chord above it, then the next bar's bass.
Score BrokenChord(int pedalEighths, bool holdsMelody = false) {
    Score score;
    score.barTicks = 1920;
    score.pedalEighths = pedalEighths;
    score.pedalHoldsMelody = holdsMelody;
    score.melody = {{0, 240, 72}, {240, 480, 74}};
    score.accompaniment = {{0, 240, 48},   {240, 480, 55},  {480, 720, 60},
                           {720, 960, 64}, {960, 1200, 60}, {1920, 2160, 43}};
    return score;
}

std::vector<int> EndsOf(const std::vector<Note>& notes) {
    std::vector<int> ends;
    for (const Note& note : notes) ends.push_back(note.end);
    return ends;
}

TEST(Pedal, HoldsTheAccompanimentUntilTheBassOrThePeriodOrTheSameKeyComesAgain) {
    Score score = BrokenChord(8);
    HoldUnderThePedal(score);
    // C3 is struck again at 960, which ends the first; the next bar's bass changes the pedal for the rest.
    EXPECT_THAT(EndsOf(score.accompaniment), testing::ElementsAre(1920, 1920, 960, 1920, 1920, 3840));
    EXPECT_THAT(EndsOf(score.melody), testing::ElementsAre(240, 480)) << "the melody keeps its written lengths";

    Score halfBars = BrokenChord(4);
    HoldUnderThePedal(halfBars);
    EXPECT_THAT(EndsOf(halfBars.accompaniment), testing::ElementsAre(960, 960, 960, 960, 1920, 2880));

    Score none = BrokenChord(0);
    HoldUnderThePedal(none);
    EXPECT_THAT(EndsOf(none.accompaniment), testing::ElementsAre(240, 480, 720, 960, 1200, 2160));
}

TEST(Pedal, CanHoldTheMelodyToo) {
    Score score = BrokenChord(8, true);
    HoldUnderThePedal(score);
    EXPECT_THAT(EndsOf(score.melody), testing::ElementsAre(1920, 1920));
}

}  // namespace
}  // namespace songs
