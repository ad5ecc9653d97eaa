/*
 * Checks the clock that places notes in time, with its tempo set to 120 in each test, and the
 * grading of a hit. At that tempo a beat lasts half a second, a bar two seconds and a tick 1/960
 * of a second.
 */
#include <array>

#include <gmock/gmock.h>

#include "play/clock/game_system_base.h"
#include "support/fixtures/engine_test.h"

namespace {

using SWUtility::BGMState;
using SWUtility::JudgeMent;

class MusicClock : public support::EngineTest {
protected:
    MusicClock() { clock.SetBPM(120, false); }

    // The chart position: 10 seconds divided by 1/960 of a second is tick 9600.
    float Tick() const { return clock.CurrentTime() / clock.DivideTickTime(); }

    SW::GameSystemBase& clock = engine::NewObject("clock").Add<SW::GameSystemBase>();
};

TEST_F(MusicClock, ANoteEntersABarBeforeItsHitAndIsOutAnEighthAfterIt) {
    // Tick 2880 is hit at 3 seconds and enters a bar earlier, at 1. The 2.25 seconds below are
    // that bar and an eighth of 0.25.
    EXPECT_FLOAT_EQ(clock.SpawnTimeOf(2880), 1);
    EXPECT_FLOAT_EQ(clock.HitTimeOf(2880), 3);
    EXPECT_FLOAT_EQ(clock.JudgeMentDelayTime() + clock.JudgeMentTime(), 2.25f);
}

TEST_F(MusicClock, ATempoChangeKeepsTheChartPositionOnlyWhenAskedTo) {
    clock.SetCurrentTime(10);
    // The same tempo twice, zero and a negative one are mixed in, and none of them may move the
    // chart position.
    for (const float bpm : {240.0f, 240.0f, 0.0f, -5.0f, 60.0f}) {
        clock.SetBPM(bpm, true);
        EXPECT_FLOAT_EQ(Tick(), 9600);
    }
    clock.SetBPM(120, false);
    EXPECT_FLOAT_EQ(clock.CurrentTime(), 10);
}

TEST_F(MusicClock, ReportsEachBarAndEachChangeOfStateOnce) {
    int bars = 0;
    std::vector<BGMState> states;
    clock._changeMadi.Add([&bars] { ++bars; });
    clock._gameStateChangeCallback.Add([&states](BGMState state) { states.push_back(state); });
    clock.GameStart();
    // 270 frames come to 4.5 seconds, or 2.25 bars: two bar changes, and a CurrentBeat of 0.25 for
    // the part of the third bar gone by.
    for (int frame = 0; frame < 270; ++frame) {
        Step();
        clock.CalculateCurrentTimeInfo();
    }
    EXPECT_EQ(bars, 2);
    EXPECT_NEAR(clock.CurrentBeat(), 0.25f, 0.001f);
    clock.GamePause();
    // Pausing again changes no state, so it must not be reported.
    clock.GamePause();
    clock.GameEnd();
    EXPECT_THAT(states, testing::ElementsAre(BGMState::State_Play, BGMState::State_Stop, BGMState::State_End));
}

TEST(Grading, GivesTheBestGradeWhoseThresholdOnThatSideIsMet) {
    using SWUtility::GameModeUtility::GetJudgement;
    const std::array<SWUtility::JudgeMentValue, 2> table{
        {{JudgeMent::Perfect, 0.9f, 0.7f}, {JudgeMent::Good, 0.5f, 0.5f}}};
    // 0.4 and 0.6 lie equally far from the middle, yet get different grades, because one side asks
    // 0.9 for Perfect and the other 0.7.
    EXPECT_EQ(GetJudgement(0.4f, table), JudgeMent::Good);
    EXPECT_EQ(GetJudgement(0.6f, table), JudgeMent::Perfect);
    EXPECT_EQ(GetJudgement(0.1f, table), JudgeMent::Miss);
}

}  // namespace
