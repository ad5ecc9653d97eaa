/*
 * Plays the daily roulette and the stamp board through the mission commands and checks rewards,
 * waits and notifications. A spin and a stamp can be completed one by one with MissionComplete, or
 * together with RouletteTurn, which is followed by TurnStamped and TurnShown when the turn's
 * moments arrive. The stamps use up the cycle's count, and the last one closes the cycle until a
 * stored time. Waits are compared with the game's clock, which the tests move forward.
 */
#include "../player/player_fixture.h"
#include "data/commands/attendence_utility.h"
#include "services/notifications/notification_manager.h"
#include "support/reading/notifications.h"

namespace SW {
namespace {

class MissionCommands : public PlayerFixture {
protected:
    // Categories, not row numbers; the fixture's rows for both have a MaxCount of 2.
    static constexpr int kSpin = 3, kStamp = 4;
    static MissionPlayData& Mission() { return PlayDataManager::Mission(); }
    // Emptying the reports on return keeps each expected string to one completion.
    std::string Complete(int category) {
        Mission().MissionComplete(category);
        return reports->Take();
    }
};

TEST_F(MissionCommands, ACycleOfSpinsAndStampsClosesForSixHours) {
    engine::NewObject("Notifications").Add<NotificationManager>();
    EXPECT_EQ(Complete(kSpin), "3.0 0.10 reward=1 3.2 3.0");
    // The spin leaves the count alone; the two stamps below bring it from 2 to 0.
    EXPECT_EQ(Player().AttendenceUseCount, 2);
    // The table lists row 12 before row 11, yet 11 is given first: stamps go by Index, not by
    // table order.
    EXPECT_EQ(Complete(kStamp), "3.0 0.10 reward=11 3.3 3.0");
    EXPECT_THAT(support::ScheduledNotifications(), testing::IsEmpty());
    EXPECT_EQ(Complete(kStamp), "3.0 0.10 reward=12 3.3 3.0");
    EXPECT_EQ(std::tuple(Stored().RealGold, Stored().Ap, Stored().RealRuby, Stored().AttendenceUseCount),
              std::tuple(150, 7, 17, 0));
    // The fixture sets ROULETTET_RESET_HOUR to 0, for which the wait is 6 hours.
    EXPECT_NEAR(Player().NextAttendenceUseRemaindTime().TotalHours(), 6, 0.001);
    EXPECT_NEAR(support::ScheduledNotifications().at("AttandecneReward").interval, 6 * 3600, 1);

    EXPECT_EQ(Complete(kStamp), "3.0") << "nothing more is granted while the cycle is closed";
    Game().AdvanceClock(6 * 3600 + 1);
    // Time alone does not reopen the cycle. Asking for the stamp mission does, and the board then
    // starts again at reward 11.
    EXPECT_FALSE(Player().IsValidAttendenceUse());
    Mission().GetMissionInfo(kStamp);
    EXPECT_TRUE(Player().IsValidAttendenceUse());
    EXPECT_THAT(Complete(kStamp), testing::HasSubstr("reward=11"));
}

// The stamp comes half a minute after now here, and the turn's end a minute after.
TEST_F(MissionCommands, ATurnSavesBothRewardsTheSpentSpinAndTheCoolDownTogether) {
    engine::NewObject("Notifications").Add<NotificationManager>();
    Tune("ROULETTET_RETRY_MINUITE", 3);
    const auto coolDownLeft = [this] {
        return (base::DateTime::FromBinary(Stored().NextRouletUseTime) - base::DateTime::Now()).TotalMinutes();
    };
    // The turn asks this function when its stamp and its end will come, and stores its waits from
    // those moments instead of from now.
    const auto planned = [](const RouletteDraw&) {
        return TurnMoments{.stamp = base::TimeSpan::FromSeconds(30), .end = base::TimeSpan::FromMinutes(1)};
    };
    const std::optional<RouletteDraw> first = Mission().RouletteTurn(planned);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::pair(first->prize, first->stamp), std::pair(1, 11));
    // A single 0.10 stands before both rewards, so one save holds the whole turn and no file
    // exists with the spin's gold but without its stamp.
    EXPECT_EQ(reports->Take(), "3.0 3.0 0.10 reward=1 3.2 reward=11 3.3 3.0");
    EXPECT_EQ(std::tuple(Stored().RealGold, Stored().Ap, Stored().AttendenceUseCount), std::tuple(150, 7, 1));
    EXPECT_LE(coolDownLeft(), 0) << "the day's first spin has none";

    EXPECT_TRUE(Mission().RouletteTurn(planned));
    EXPECT_EQ(std::tuple(Stored().RealGold, Stored().RealRuby, Stored().AttendenceUseCount), std::tuple(200, 17, 0));
    // The cool-down of 3 minutes starts at the turn's end, 1 minute from now. The closed cycle
    // starts at the stamp, 30 seconds from now.
    EXPECT_NEAR(coolDownLeft(), 1 + 3, 0.01);
    EXPECT_NEAR(Player().NextAttendenceUseRemaindTime().TotalMinutes(), 0.5 + 6 * 60, 0.01);
    EXPECT_NEAR(support::ScheduledNotifications().at("AttandecneReward").interval, 30 + 6 * 3600, 1);
    EXPECT_EQ(DataManager::MissionsInfo().FindByCategory(kStamp)->ProcessStep, 2);

    reports->Take();
    // With both stamps placed the turn gives no draw, saves nothing and pays no gold.
    EXPECT_FALSE(Mission().RouletteTurn(planned)) << "the board is full";
    EXPECT_EQ(reports->Take(), "3.0 3.0");
    EXPECT_EQ(Stored().RealGold, 200);
}

// The day's last turn, planned to stamp at once and to end 10 s later. Each wait is read from the file at the turn's
// end: the cool-down is whole, and the next cycle has run since the stamp.
TEST_F(MissionCommands, AMomentOfATurnThatComesLateCountsItsWaitFromThenAndIsSaved) {
    engine::NewObject("Notifications").Add<NotificationManager>();
    Tune("ROULETTET_RETRY_MINUITE", 2);
    const struct {
        // Both times are seconds after the turn's start. The cycle left at the end is 21600 - 10
        // in the first two cases and 21600 - 610 in the last.
        const char* turn;
        double stampedAt, endedAt;
    } cases[] = {{"on time", 0, 10}, {"stamped late", 60, 70}, {"ended late", 0, 610}};
    for (const auto& [turn, stampedAt, endedAt] : cases) {
        SCOPED_TRACE(turn);
        // The board and the count are put back to one stamp left for each case; otherwise the
        // second case would meet a full board.
        Player().AttendenceUseCount = 1;
        DataManager::MissionsInfo().FindByCategory(kStamp)->ProcessStep = 1;
        Mission().RouletteTurn([](const RouletteDraw&) { return TurnMoments{.end = base::TimeSpan::FromSeconds(10)}; });
        Game().AdvanceClock(stampedAt);
        Mission().TurnStamped();
        Game().AdvanceClock(endedAt - stampedAt);
        // The file is read after this call, so it must already hold the corrected times. The order
        // matters as well: the stamp's moment comes before the end's.
        Mission().TurnShown();

        const auto secondsUntil = [](base::DateTime time) { return (time - base::DateTime::Now()).TotalSeconds(); };
        EXPECT_NEAR(secondsUntil(base::DateTime::FromBinary(Stored().NextRouletUseTime)), 120, 0.1);
        const double cycleLeft = 6 * 3600 - (endedAt - stampedAt);
        EXPECT_NEAR(secondsUntil(base::DateTime::FromBinary(Stored().NextAttendenceUseTime)), cycleLeft, 0.1);
        EXPECT_NEAR(secondsUntil(support::ScheduledNotifications().at("AttandecneReward").due.LocalDateTime()),
                    cycleLeft, 0.1);
    }
}

TEST_F(MissionCommands, AShortBoardAnEmptyWheelAndNoNotificationManagerStillSave) {
    Tune("ROULETTET_RESET_HOUR", 12);
    // Leaves just stamp row 11: the spin finds no roulette row and the second stamp no further
    // row. Both then report reward 0, but still save and use up their turn.
    Tables().ATTENDENCEINFO = {Tables().ATTENDENCEINFO.back()};
    EXPECT_EQ(Complete(kSpin), "3.0 0.10 reward=0 3.2 3.0");
    Complete(kStamp);
    EXPECT_EQ(Complete(kStamp), "3.0 0.10 reward=0 3.3 3.0");
    EXPECT_EQ(std::tuple(Stored().RealGold, Stored().Ap, Stored().RealRuby, Stored().AttendenceUseCount),
              std::tuple(100, 7, 10, 0));
    EXPECT_NEAR(Player().NextAttendenceUseRemaindTime().TotalHours(), 12, 0.001);
}

TEST_F(MissionCommands, OnlyAMissingMissionIsRestored) {
    auto& missions = DataManager::MissionsInfo();
    missions.List.pop_back();
    missions.FindByCategory(1)->ProcessStep = 5;
    // The mission taken off the list is made again from its table row. Category 7 has no row to be
    // made from, so asking for it throws.
    EXPECT_EQ(Mission().GetMissionInfo(kStamp)->Index, 4);
    EXPECT_THROW(Mission().GetMissionInfo(7), std::runtime_error);
    EXPECT_EQ(missions.List.size(), 4U);
    EXPECT_EQ(missions.FindByCategory(1)->ProcessStep, 5);
    EXPECT_EQ(missions.FindByCategory(1)->RemainCount(), 0);
}

TEST_F(MissionCommands, TheRouletteTestsTheHeaviestSlotFirst) {
    using SWUtility::AttendenceUtility::PickSlot;
    // Each slot carries its upper bound on the wheel and then its own share. The slot with the
    // larger share is tested first, so in lightFirst a roll of 0.1 is already below slot 2's bound
    // of 1 and slot 1 is not reached.
    const std::vector<SWUtility::RateInfo> lightFirst{{1, {0.2f, 0.2f}}, {2, {1, 0.8f}}};
    const std::vector<SWUtility::RateInfo> heavyFirst{{2, {0.8f, 0.8f}}, {1, {1, 0.2f}}};
    EXPECT_EQ(PickSlot(lightFirst, 0.1f), 2);
    EXPECT_EQ(PickSlot(lightFirst, 1), 2);
    EXPECT_EQ(PickSlot(heavyFirst, 0.79f), 2);
    // A bound does not belong to its slot: 0.79 is still slot 2, 0.8 is not. A roll of 1 lies
    // below no bound and goes to the slot that ends at 1.
    EXPECT_EQ(PickSlot(heavyFirst, 0.8f), 1);
    EXPECT_EQ(PickSlot(heavyFirst, 1), 1);

    Tables().ATTENDENCEINFO = {{.Index = 1, .rewardFormat = AttendanceFormat::Roulette, .RouletRate = 20000},
                               {.Index = 2, .rewardFormat = AttendanceFormat::Roulette, .RouletRate = 80000}};
    int lightWins = 0;
    for (int spin = 0; spin < 2000; ++spin) {
        lightWins += SWUtility::AttendenceUtility::GenerateRewardCompleteDailyRoulette({}).RewardId == 1;
    }
    // A share of 20% would give 400 wins in 2000 spins. The light slot can win only when it lies
    // behind the heavy one, and 200 fits that being so half the time. The margin of 50 is more
    // than three standard deviations, about 13 each.
    EXPECT_NEAR(lightWins, 200, 50);
}

}  // namespace
}  // namespace SW
