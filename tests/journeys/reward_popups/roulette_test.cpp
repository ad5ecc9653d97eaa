/*
 * Spins the lobby's daily roulette and checks that the prize drawn under the pointer, the stamp on
 * the board and the saved wallet agree. Most tests replace the packaged attendance table through
 * `prepare` before entering the lobby, so that a prize can be told by its amount or the winner is
 * fixed by weight. A turn is then a press on the start button, an advertisement for each spin
 * after the day's first, and a wait until the way out is offered or the popup has gone. The wallet
 * in `before` is the baseline, and tests with several turns move it on as they go.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "base/text/strings.h"
#include "data/commands/attendence_utility.h"
#include "journeys/reward_popups/reward_popups_fixture.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "lobby/roulette/wheel_angle.h"
#include "playtest/look.h"
#include "support/driving/prepared_tables.h"

namespace {

using SW::AttendanceInfoCSVData;
using SW::AttendencePopupUI;
using testing::IsEmpty;

constexpr std::string_view kSpin = "AttendencePopupUI::OnClickRuletStart";
constexpr std::string_view kCloseRoulette = "AttendencePopupUI::OnClickClose";
// Rows with Index 1 to 8 are the wheel's prizes and the board's rewards start at 9. Table() counts
// from zero, so Index 9 is Table()[8].
constexpr int kFirstStampRow = 9;
constexpr int kSpinsADay = 5;
// The wheel's amounts in UniqueAmounts: each prize's Index more than this. The wallets group their thousands.
constexpr int kAmountBase = 1000;

// A player with `left` of the day's spins, the board stamped for those used, and nothing to wait for.
support::PlayerEdit WithSpinsLeft(int left) {
    // The mission's step must match the spins used, as the board is stamped from it: with 2 left
    // of 5 it is 3, and with all 5 left it is 0.
    return [left](SW::GameData::PlayerInfoData& player) {
        player.AttendenceUseCount = left;
        player.SetNextAttendenceUseTime(base::DateTime::Now().AddMinutes(-1));
        player.SetNextRouletUseTime(base::DateTime::Now());
        SW::DataManager::MissionsInfo().FindByCategory(4)->ProcessStep = kSpinsADay - left;
    };
}

class RouletteJourney : public RewardJourney {
protected:
    void OpenRoulette(AttendencePopupUI::OpenType type = AttendencePopupUI::OpenType::LobbyHome) {
        popup = AttendencePopupUI::CreatePopup();
        popup->OpenPop(type);
        StepSeconds(0.3f);
    }
    void FinishTurn() {
        // The first steps let the press take effect; otherwise the close button still offered from
        // before the turn could end the wait at once.
        Step(5);
        StepUntil([this] { return !popup || Offers(kCloseRoulette); });
    }
    static const std::vector<AttendanceInfoCSVData>& Table() {
        return SWUtility::AttendenceUtility::AttendanceInfoTableData();
    }
    // The packaged attendance table with a prize of kAmountBase + its Index in every segment of the wheel, and, when
    // there is `only` one, a weight for that one alone.
    static std::string UniqueAmounts(std::optional<int> only = {}) {
        std::vector<std::string> lines = base::Split(support::PackagedTable("AttendanceInfo"), '\n');
        // The first two lines are headings and stay as they are.
        for (std::string& line : lines | std::views::drop(2)) {
            std::vector<std::string> cells = base::Split(line, ',');
            // Seven cells are needed because the weight in cells[6] may be written. Shorter lines,
            // such as an empty last one, and rows of the board pass through unchanged.
            if (cells.size() < 7 || cells[1] != "1") continue;
            const int index = std::stoi(cells[0]);
            cells[3] = std::to_string(kAmountBase + index);
            // With every other weight at zero the draw can only give the chosen prize. Without
            // `only`, the packaged weights stay.
            if (only) cells[6] = index == *only ? "100000" : "0";
            line = base::Join(cells, ",");
        }
        return base::Join(lines, "\n");
    }
    // The packaged attendance table with another reward in every row of that format ("1" the prizes of the wheel),
    // or in every row.
    static std::string TableWith(int type, int value, std::string_view format = {}) {
        std::vector<std::string> lines = base::Split(support::PackagedTable("AttendanceInfo"), '\n');
        for (std::string& line : lines | std::views::drop(2)) {
            std::vector<std::string> cells = base::Split(line, ',');
            // An empty format matches every row, so the board's rewards are replaced too.
            if (cells.size() < 4 || (!format.empty() && cells[1] != format)) continue;
            cells[2] = std::to_string(type);
            cells[3] = std::to_string(value);
            line = base::Join(cells, ",");
        }
        return base::Join(lines, "\n");
    }
    static Wallet RewardOf(const AttendanceInfoCSVData& row) {
        // A row pays in one currency, so the other two amounts stay zero.
        const auto amountOf = [&](SW::AttendanceRewardType type) {
            return row.rewardType == type ? row.rewardValue : 0;
        };
        using enum SW::AttendanceRewardType;
        return {amountOf(Ap), amountOf(Gold), amountOf(Ruby)};
    }
    // With UniqueAmounts: the Index of the prize whose amount is drawn highest on the wheel, under the pointer.
    static int PrizeUnderPointer() {
        std::optional<playtest::ShownText> top;
        for (const playtest::ShownText& shown : playtest::ShownTexts()) {
            // Text that is no number reads as 0, and a grouped "1,250" as 1; both fall below the
            // base and are left out. A drawn 1003 gives Index 3.
            const int index = std::atoi(shown.text.c_str()) - kAmountBase;
            // A smaller y is higher on the screen. The result is 0 when no prize amount is shown.
            if (index >= 1 && index < kFirstStampRow && (!top || shown.rect.y < top->rect.y)) top = shown;
        }
        return top ? std::stoi(top->text) - kAmountBase : 0;
    }
    // The boxes of the board that show their stamp.
    static int Stamps() {
        return static_cast<int>(std::ranges::count(playtest::ShownPictures(), "stamp", &playtest::ShownPicture::name));
    }

    Ref<AttendencePopupUI> popup;
};

// Whole turns are dropped first: 1485 is 45, inside 20 to 60, so it stays, while 1450 is 10 and
// moves to the edge at 20. A sector from 340 to 20 crosses zero: 1430 is 350 and stays, 1400 is
// 320 and moves to 340, and 1480 is 40 and moves to 20.
TEST(Wheel, StopsWhereItIsOrOnAnEdgeOfTheSector) {
    const struct {
        float turned, min, max, rest;
    } cases[] = {{1485, 20, 60, 45},  {1450, 20, 60, 20},   {1520, 20, 60, 60}, {1430, 340, 20, 350},
                 {1450, 340, 20, 10}, {1400, 340, 20, 340}, {1480, 340, 20, 20}};
    for (const auto& [turned, min, max, rest] : cases) EXPECT_FLOAT_EQ(SW::StopAngle(turned, min, max), rest) << turned;
}

TEST_F(RouletteJourney, EveryPrizeEndsUnderThePointer) {
    for (int index = 1; index < kFirstStampRow; ++index) {
        SCOPED_TRACE(index);
        // Each round enters the lobby anew, because the table has to be in place before the game
        // starts.
        prepare = [index] { support::OverrideTable("AttendanceInfo", UniqueAmounts(index)); };
        EnterLobby(WithSpinsLeft(kSpinsADay));
        OpenRoulette();
        Click(kSpin);
        FinishTurn();
        EXPECT_EQ(PrizeUnderPointer(), index);
    }
}

TEST_F(RouletteJourney, ADayOfSpinsPaysWhatItShowsAndKeepsItsLimits) {
    prepare = [] { support::OverrideTable("AttendanceInfo", UniqueAmounts()); };
    EnterLobby([](auto& player) { player.Ap = 50; });
    OpenRoulette();
    EXPECT_TRUE(Shows("Free spin"));
    for (int spin = 1; spin <= kSpinsADay; ++spin) {
        SCOPED_TRACE(spin);
        support::WaitForAds(Game());
        Click(kSpin);
        if (spin > 1) support::WatchAd(Game());
        // Neither a way out nor another spin, until the stamp is done.
        StepSeconds(6);
        // The expected pay is read off the wheel once it stands. Prize 3 is Table()[2]; the
        // board's reward for spin 1 is Table()[8] and for spin 5 Table()[12].
        before = before + RewardOf(Table()[PrizeUnderPointer() - 1]) + RewardOf(Table()[kFirstStampRow + spin - 2]);
        Game().Back();
        // Had this press started another turn, the wallet and the count of spins left below would
        // both be off.
        Click(kSpin);
        FinishTurn();
        EXPECT_EQ(Wallet::Now(), before);
        EXPECT_EQ(Saved().AttendenceUseCount, kSpinsADay - spin);
        // The last spin closes the popup by itself, so there is no board or button left to read.
        if (spin == kSpinsADay) break;

        EXPECT_EQ(Stamps(), spin);
        if (spin > 1) {
            StepSeconds(1.1f);
            EXPECT_TRUE(Shows("02:")) << "the cool-down began with the turn's end";
            // A press during the cool-down must do nothing; a spin taken here would show in the
            // next round's count. The 180 seconds that follow outlast any count-down that begins
            // with "02:".
            Click(kSpin);
            Game().AdvanceClock(180);
            StepSeconds(1.1f);
        }
        EXPECT_TRUE(Shows("Spin again"));
    }
    StepSeconds(0.3f);
    EXPECT_FALSE(popup);
    Restart();
    EXPECT_EQ(Wallet::Now(), before);
    EXPECT_FALSE(Saved().IsValidAttendenceUse());
}

// Each prize is 100 gold. The first two boxes of the board give 30 gold and 3 AP.
TEST_F(RouletteJourney, AGameKilledWhileTheWheelTurnsHasPaidTheTurnOnceAndUsedItUp) {
    prepare = [] { support::OverrideTable("AttendanceInfo", TableWith(2, 100, "1")); };
    // The wheel gives 100 gold in both cases. The free spin adds the first box's 30 gold, the paid
    // one the second box's 3 AP.
    const struct {
        const char* spin;
        Wallet paid;
        bool coolsDown;
    } cases[] = {{"free", {0, 100 + 30}, false}, {"paid", {3, 100}, true}};
    EnterLobby();
    for (int used = 0; const auto& [spin, paid, coolsDown] : cases) {
        SCOPED_TRACE(spin);
        KillAt([this, used] {
            Restart();
            support::WaitForAds(Game());
            OpenRoulette();
            Click(kSpin);
            if (used > 0) support::WatchAd(Game());
            // One second in, the wheel still turns, so the game is killed before the turn has
            // shown its prize.
            StepSeconds(1);
        });
        Restart();
        EXPECT_EQ(Wallet::Now(), before + paid);
        // The count goes up inside this check: the free case expects 4 spins left and the paid one
        // 3. The copy taken by the lambda above still holds the old value, which decides whether
        // an advertisement is needed.
        EXPECT_EQ(Saved().AttendenceUseCount, kSpinsADay - ++used);
        EXPECT_EQ(Saved().IsValidRouletUse(), !coolsDown);
        before = Wallet::Now();
    }
    OpenRoulette();
    EXPECT_EQ(Stamps(), 2);
}

TEST_F(RouletteJourney, APaidSpinNeedsTheNetworkAndAWholeAdvertisement) {
    EnterLobby();
    OpenRoulette();
    // Uses up the free spin, so that every later press asks for a paid one.
    Click(kSpin);
    FinishTurn();
    before = Wallet::Now();

    Game().Host().online = false;
    StepSeconds(2);
    Click(kSpin);
    StepUntil([] { return Shows("internet"); });
    StepSeconds(0.3f);
    Game().Back();
    Game().Host().online = true;
    StepSeconds(2);
    support::WaitForAds(Game());
    Click(kSpin);
    support::SkipAd(Game());
    StepSeconds(1);
    // Neither the press without a network nor the skipped advertisement may pay anything.
    EXPECT_EQ(Wallet::Now(), before);

    Game().Back();
    StepSeconds(0.3f);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(RouletteJourney, ABrokenTableOrBoardStillEndsTheTurn) {
    const auto onlyTheHeading = [] {
        const std::vector<std::string> lines = base::Split(support::PackagedTable("AttendanceInfo"), '\n');
        support::OverrideTable("AttendanceInfo", base::Join({lines.at(0), lines.at(1)}, "\n"));
    };
    // Only the count is set here, which makes the next spin the day's free one.
    const support::PlayerEdit dayStart = [](auto& player) { player.AttendenceUseCount = kSpinsADay; };
    const struct {
        std::function<void()> breakage;
        support::PlayerEdit player;
        bool paid;
    } cases[] = {
        {[] { support::OverrideTable("AttendanceInfo", TableWith(0, 0)); }, dayStart, false},
        {onlyTheHeading, dayStart, false},
        // A day of more spins than the board has boxes: the stamp of the one after the fifth finds none.
        {[] { support::OverrideKeyValue("ROULETTET_DAYLIMIT_COUNT", kSpinsADay + 2); }, WithSpinsLeft(2), true},
    };
    for (const auto& [breakage, player, paid] : cases) {
        prepare = breakage;
        EnterLobby(player);
        OpenRoulette();
        Click(kSpin);
        if (paid) support::WatchAd(Game());
        FinishTurn();
        // The close button must still work after a turn that had no prize to give or no box to
        // stamp.
        Click(kCloseRoulette);
        StepSeconds(0.3f);
        EXPECT_FALSE(popup);
    }
}

}  // namespace
