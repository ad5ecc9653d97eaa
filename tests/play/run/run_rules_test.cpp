/*
 * Checks the rules that shape a run: lane order, bonus tiles and boxes, speed-ups and automatic
 * grades. Those that depend on chance are drawn many times, then judged by the set of results or
 * by how often each came up. The fixture seeds the shared random generator, so a run repeats the
 * same draws.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/random.h"
#include "play/clock/guitar_game_mode_settings.h"
#include "play/run/auto_play_utility.h"
#include "play/run/bonus_entries.h"
#include "play/run/lane_mapping.h"
#include "play/run/play_info.h"
#include "support/fixtures/engine_test.h"
#include "support/fixtures/play_test.h"

namespace SW::Mode::Guitar {
namespace {

using SWUtility::NoteMirrorType;
using testing::ElementsAre;

class RunRules : public support::EngineTest {
protected:
    RunRules() { Global<base::Random>().Seed(1); }

    static constexpr int kDraws = 200;
};

TEST_F(RunRules, LanesAreRotatedMirroredOrKept) {
    const auto ordersOf = [](NoteMirrorType option) {
        LaneMapping lanes(4, option);
        // The set keeps distinct orders only and sorts them, so ElementsAre can list them; 200
        // draws are ample for four.
        std::set<std::string> orders;
        for (int draw = 0; draw < kDraws; ++draw) {
            lanes.RandomChangeLine();
            std::string order;
            // Lines go in as 1 to 4 and come out as 0 to 3.
            for (int line = 1; line <= 4; ++line) {
                order += std::to_string(lanes.GetShiftNoteLine(static_cast<SWUtility::NoteLine>(line)));
            }
            orders.insert(order);
        }
        return orders;
    };
    EXPECT_THAT(ordersOf(NoteMirrorType::Note_Mirror_Shift), ElementsAre("0123", "1230", "2301", "3012"));
    EXPECT_THAT(ordersOf(NoteMirrorType::Note_Mirror_Reverse), ElementsAre("0123", "3210"));
    EXPECT_THAT(ordersOf(static_cast<NoteMirrorType>(2)), ElementsAre("0123"));
}

TEST_F(RunRules, BonusTilesComeInRowsOfUpToThreeWithoutAGap) {
    for (const int count : {0, 1, 2, 10, 60}) {
        std::map<int, std::set<SWUtility::NoteLine>> rows;
        for (const GuitarNoteInfo& tile : BuildBonusTiles(count)) rows[tile.StartTick].insert(tile.NoteLine);
        int placed = 0;
        for (int row = 0; row < std::ssize(rows); ++row) {
            // at() throws if a row is missing, which is how a gap would show. Two tiles on one
            // lane of a row would merge in the set and leave placed below count.
            EXPECT_LE(rows.at(row * kTileTicks).size(), 3);
            placed += static_cast<int>(rows.at(row * kTileTicks).size());
        }
        EXPECT_EQ(placed, count);
    }
}

TEST_F(RunRules, BoxesTakeAFreeLaneAndGrowRarerWithEachStepPoint) {
    const ChartPlan plan(support::ChartOf("123~8 | 1234~8 | 1~8 | 1~8 | 1~8", 0), 720);
    std::map<int, int> boxesAt;
    for (int draw = 0; draw < kDraws; ++draw) {
        for (const GuitarNoteInfo& box : BuildBonusBox(plan)) ++boxesAt[box.StartTick];
    }
    // Checked before the lookups below, since operator[] would add absent ticks.
    EXPECT_EQ(boxesAt.size(), 4);
    EXPECT_EQ(boxesAt[1920], kDraws);
    // Expected are 150 and 50 of 200, with a margin of about four standard deviations.
    EXPECT_NEAR(boxesAt[2880], 0.75 * kDraws, 25);
    EXPECT_NEAR(boxesAt[6720], 0.25 * kDraws, 25);
    // 123 leaves lane 4 free, 1234 leaves none.
    EXPECT_EQ(GetBonusBoxLine(plan, 960), SWUtility::NoteLine::Line_4);
    EXPECT_EQ(GetBonusBoxLine(plan, 2880), SWUtility::NoteLine::None);
}

TEST_F(RunRules, SpeedUpsFollowTheTableThenAddAndShrinkFromTheInflection) {
    engine::NewObject("settings").Add<GuitarGameModeSettings>();
    auto& run = engine::NewObject("run").Add<PlayInfo>();
    run.MusicInfo.BpmStep = {100, 150, 200};
    run.MusicInfo.AddBpm = 12;
    std::vector<float> targets;
    for (int step = 0; step < 9; ++step) {
        run.NextStepEventSpeedUp();
        targets.push_back(run.TargetBpm);
    }
    // After the table, 12 is added three times, then 6, 4, 3 and 3.
    EXPECT_THAT(targets, ElementsAre(150, 200, 212, 224, 236, 242, 246, 249, 252));
    run.TargetBpm = 999.5f;
    run.NextStepEventSpeedUp();
    EXPECT_EQ(run.TargetBpm, 1000);
}

TEST_F(RunRules, DrawnGradesStayInTheRangeOfTheirState) {
    using SWUtility::AutoPlayUtility;
    using enum SWUtility::JudgeMent;
    // State and rate are static and outlast a call, so both are set before the draws.
    const auto drawn = [](SWUtility::AutoPlayState state, float rate) {
        AutoPlayUtility::AutoState() = state;
        AutoPlayUtility::SetPerfectRate(rate);
        std::set<SWUtility::JudgeMent> grades;
        for (int draw = 0; draw < kDraws; ++draw) grades.insert(AutoPlayUtility::GetAutoJudgement());
        return grades;
    };
    EXPECT_THAT(drawn(SWUtility::AutoPlayState::GreatBad, 0), ElementsAre(Good, Great));
    EXPECT_THAT(drawn(SWUtility::AutoPlayState::Random, 50), ElementsAre(Miss, Good, Great, Perfect));
    EXPECT_THAT(drawn(SWUtility::AutoPlayState::Random, 100), ElementsAre(Perfect));
}

}  // namespace
}  // namespace SW::Mode::Guitar
