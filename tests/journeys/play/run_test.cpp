/*
 * Takes short charts through failure, continue, clear, bonus time, endless passes, a pause and a
 * recording. The fixture chooses native or mixed sound from the test parameter before the game
 * starts, and the same expectations hold for both. The Player hits tiles until a condition on the
 * live run is met; then the test lets tiles pass or taps by itself. Lasting results are read from
 * the saved song after StepUntilResult.
 */
#include <cmath>

#include "engine/audio/audio.h"
#include "journeys/play/run_fixture.h"
#include "support/reading/sound_measures.h"

namespace run_journeys {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Eleven plain tiles give 11 points and the hold 2~3 gives 5, which makes 16. The first step ends
// after 3 points, so a run that stops at 4 has one star and one that stops at 1 has none.
constexpr std::string_view kTwoSteps = "1 2 3 | 4 13 2~3 | 4 1 24 3";
constexpr int kTwoStepsScore = 16;

INSTANTIATE_TEST_SUITE_P(Audio, RunOnEitherPath, testing::Bool(),
                         [](const auto& info) { return info.param ? "native" : "mixed"; });

TEST_P(RunOnEitherPath, ATileThatPassesEndsTheRunAndSlidesBackOntoTheLine) {
    Prepare(ChartOf(kTwoSteps));
    StartRun(kSong);
    PlayUntilScore(4);
    // The Player has stopped after the tile 4, so the chord 13 falls past the line.
    StepUntil([] { return Mode().EndType() != EndType::None; });
    EXPECT_EQ(Mode().EndType(), EndType::JudgeMentOut);
    StepSeconds(1.1f);
    EXPECT_NEAR(HeightOfNextTile(), 0, 30) << "the other tile of the chord";

    StepUntilResult();
    EXPECT_EQ(SavedSong().GetStar, 1);
    EXPECT_EQ(SavedSong().MaxScore, 4);
    EXPECT_THAT(Popups(), Not(Contains("IngameContinueUI"))) << "offline";
}

TEST_P(RunOnEitherPath, AnEmptyLaneEndsTheRunAndWithoutAStarThereIsNoContinue) {
    Prepare(ChartOf(kTwoSteps));
    // Being online rules out the other reason for a missing continue. StepUntilResult then gets to
    // the result with no popup answered.
    Game().Host().online = true;
    StartRun(kSong);
    PlayUntilScore(1);
    TapBesideTheNextTile();
    EXPECT_EQ(Mode().EndType(), EndType::MissNoteHit);
    StepUntilResult();
    EXPECT_EQ(SavedSong().GetStar, 0);
    EXPECT_EQ(SavedSong().MaxScore, 1);
}

TEST_P(RunOnEitherPath, AContinueResumesThreeTilesAboveTheLineAfterEitherFailure) {
    Prepare(ChartOf("1 | 2 3 4 1 2 3 4 | 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4"), true);
    Game().Host().online = true;
    StartRun(kSong);
    const auto goOn = [this] {
        Click("IngameContinueUI::OnClickItem");
        StepUntil([] { return Mode().EndType() == EndType::None; });
        // Three tiles are 966 pixels above the line.
        EXPECT_NEAR(HeightOfNextTile(), 3 * kTileHeight, 45);
        StepUntil([] { return Mode().IsPlaying(); });
        Step(3);
        // This is below every tempo step of the song. The speed has to climb back, as the 140 at
        // the end shows.
        EXPECT_LT(Mode().BPM(), 104);
    };

    PlayUntilScore(3);
    TapBesideTheNextTile();
    // The second step ends at 1 + 7 = 8 points, and 3 are made.
    EXPECT_EQ(Mode().GetNextStepRemaindScoreCount(), 5);
    goOn();
    PlayUntilScore(6);
    StepUntil([] { return Mode().EndType() == EndType::JudgeMentOut; });
    goOn();

    Player().PlayToTheEnd();
    EXPECT_EQ(Mode().EndType(), EndType::GameClear);
    EXPECT_EQ(Record().Score, 24);
    EXPECT_EQ(Record().ContinueCount, 2);
    EXPECT_EQ(Mode().BPM(), 140);
}

TEST_P(RunOnEitherPath, BonusTimeFollowsAFirstClearAndPaysForTheTilesThatWereHit) {
    Prepare(ChartOf(kTwoSteps));
    SongRow(kSong).BonusTiles = 12;
    const int gold = SW::DataManager::PlayerInfo().Gold();
    StartRun(kSong);
    Player().PlayUntil([] { return Mode().IsEncore(); });
    const float stoppedAt = Mode().CurrentTime();
    StepSeconds(1.5f);
    // The song's clock stands still during the encore.
    EXPECT_EQ(Mode().CurrentTime(), stoppedAt);

    int hits = 0;
    // The first seven calls let the Player hit and later ones make it pass the tile by. Seven of
    // the twelve bonus tiles therefore pay one gold each, and those left alone do not fail the
    // run.
    Player().ignores = [&hits](const auto&) { return hits++ >= 7; };
    Player().PlayToTheEnd();
    EXPECT_EQ(Mode().EndType(), EndType::GameClear);
    StepUntilResult();
    EXPECT_EQ(SW::DataManager::PlayerInfo().Gold(), gold + 7);
    EXPECT_EQ(SavedSong().MaxScore, kTwoStepsScore);
    EXPECT_FALSE(SavedSong().IsBonus);
}

TEST_P(RunOnEitherPath, AnEndlessRunEarnsCrownsAndBoxesAndHasOneEncore) {
    Prepare(ChartOf(kTwoSteps), true);
    SongRow(kSong).AddBpm = 8;
    StartRun(kSong, kEndlessMode);
    EXPECT_EQ(Mode().BPM(), 150);

    std::vector<int> crowns;
    int encores = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        // The condition itself steps the game out of the encore. Otherwise each look during the
        // same encore would count it again.
        Player().PlayUntil([&] {
            if (Mode().IsEncore()) {
                ++encores;
                StepUntil([] { return !Mode().IsEncore(); });
            }
            return Record().Score >= pass * kTwoStepsScore;
        });
        crowns.push_back(Record().GetCrown);
    }
    EXPECT_THAT(crowns, ElementsAre(2, 3, 3));
    EXPECT_EQ(encores, 1);
    EXPECT_EQ(Mode().State(), GuitarGameMode::GameStateType::EndlessTile);
    EXPECT_GT(Mode().BPM(), 170);
    // The third box may or may not have been reached when the score gets to 48.
    EXPECT_THAT(Mode().BoxesHit(), testing::AnyOf(ElementsAre(1, 2), ElementsAre(1, 2, 3)));

    StepUntilResult();
    EXPECT_EQ(SavedSong().GetCrown, 3);
    EXPECT_EQ(SavedSong().MaxScore, 3 * kTwoStepsScore);
}

TEST_P(RunOnEitherPath, ComingBackFromTheBackgroundPausesRewindsAndCountsInAgain) {
    Prepare(ChartOf(kTwoSteps), true);
    StartRun(kSong);
    PlayUntilScore(2);
    // Lets the tile come close to the line, so that the way back up to 966 is plain to see.
    StepUntil([] { return HeightOfNextTile() < 100; });
    Game().Background();
    Game().Foreground();
    StepSeconds(5);
    // Five seconds have passed and the tile has not moved, so the run is waiting for the player.
    EXPECT_NEAR(HeightOfNextTile(), 3 * kTileHeight, 5);
    EXPECT_THROW(ValidTile(), std::runtime_error);

    Click("IngameScene::OnClickUnPause");
    StepSeconds(1.8f);
    // Play does not resume at the click: the count-in is still going after 1.8 seconds.
    EXPECT_FALSE(Mode().IsPlaying());
    Player().PlayToTheEnd();
    EXPECT_EQ(Record().Score, kTwoStepsScore);
    EXPECT_EQ(Record().GetStar, 3);
}

TEST_P(RunOnEitherPath, InARecordingEachNoteStartsInTheFrameOfItsTouch) {
    // Two channels of 48000 samples a second lie interleaved in the file, so one frame takes up
    // this many floats.
    constexpr std::size_t kSamplesInFrame = 2 * 48000 / platform::HeadlessHost::kFramesPerSecond;
    // The rests let each note die away before the next.
    Prepare(ChartOf(". . . . . . . . 1 . . . . . . . . . . . 2~2 . . . . . . . . . . . . 34"), true);
    StartRun(kSong);
    const auto file = dataFolder.Path() / "run.wav";
    Game().StartRecording(file);
    std::vector<std::size_t> touchFrames;
    // The recording starts just before frame 0, so the loop's count is also the place in the file.
    // Move touches before Step runs the frame, so the note belongs to that same frame.
    for (std::size_t frame = 0; Mode().EndType() == EndType::None; ++frame, Step()) {
        if (Player().Move() > 0) touchFrames.push_back(frame);
    }
    Game().StopRecording();

    const std::vector<float> sound = support::ToFloats(platform::ReadSoundFile(file).value());
    const auto peakOfFrame = [&](std::size_t frame) {
        return support::Peak(std::span(sound).subspan(frame * kSamplesInFrame, kSamplesInFrame));
    };
    // The chord is touched in a single move, so four tiles make three entries.
    ASSERT_EQ(touchFrames.size(), 3);
    for (const std::size_t frame : touchFrames) {
        EXPECT_LT(peakOfFrame(frame - 1), 0.002f) << frame;
        EXPECT_GT(peakOfFrame(frame), 0.05f) << frame;
    }
}

}  // namespace
}  // namespace run_journeys
