#include "data/commands/attendence_utility.h"
#include "journeys/reward_popups/reward_popups_fixture.h"
#include "lobby/roulette/attendence_popup_ui.h"
#include "lobby/roulette/wheel_angle.h"

namespace {

using SW::AttendanceInfoCSVData;
using SW::AttendencePopupUI;
using testing::IsEmpty;

constexpr std::string_view kSpin = "AttendencePopupUI::OnClickRuletStart";
constexpr std::string_view kCloseRoulette = "AttendencePopupUI::OnClickClose";
constexpr int kFirstStampRow = 9;
constexpr int kSpinsADay = 5;

class RouletteJourney : public RewardJourney {
protected:
    void OpenRoulette(AttendencePopupUI::OpenType type = AttendencePopupUI::OpenType::LobbyHome) {
        popup = AttendencePopupUI::CreatePopup();
        popup->OpenPop(type);
        StepSeconds(0.3f);
    }
    void FinishTurn() {
        Step(5);
        StepUntil([this] { return !popup || popup->_closeBtnGroup->IsActiveInHierarchy(); });
    }
    static std::vector<AttendanceInfoCSVData>& Table() {
        return const_cast<std::vector<AttendanceInfoCSVData>&>(SWUtility::AttendenceUtility::AttendanceInfoTableData());
    }
    static Wallet RewardOf(const AttendanceInfoCSVData& row) {
        const auto amountOf = [&](SW::AttendanceRewardType type) {
            return row.rewardType == type ? row.rewardValue : 0;
        };
        using enum SW::AttendanceRewardType;
        return {amountOf(Ap), amountOf(Gold), amountOf(Ruby)};
    }
    // The amount drawn highest on the wheel is the one under the pointer.
    std::string AmountUnderPointer() const {
        const auto amounts = popup->_ruletBodyTransform->GetAllInChildren<engine::Text>();
        return std::ranges::max(amounts, {}, [](auto text) { return text->Owner().WorldPosition().y; })->GetText();
    }
    const AttendanceInfoCSVData& RowUnderPointer() const {
        return *std::ranges::find_if(Table(), [this](const auto& row) {
            return SW::WithinTurn(popup->_ruletBodyTransform->localAngles.z - row.RouletMinDegree) <
                   SW::SectorSpan(row.RouletMinDegree, row.RouletMaxDegree);
        });
    }
    int Stamps() const {
        return static_cast<int>(std::ranges::count_if(popup->_attandenceIconGroups,
                                                      [](auto& box) { return box.getStampIconObject->IsActive(); }));
    }

    Ref<AttendencePopupUI> popup;
};

TEST(Wheel, StopsWhereItIsOrOnAnEdgeOfTheSector) {
    const struct {
        float turned, min, max, rest;
    } cases[] = {{1485, 20, 60, 45},  {1450, 20, 60, 20},   {1520, 20, 60, 60}, {1430, 340, 20, 350},
                 {1450, 340, 20, 10}, {1400, 340, 20, 340}, {1480, 340, 20, 20}};
    for (const auto& [turned, min, max, rest] : cases) EXPECT_FLOAT_EQ(SW::StopAngle(turned, min, max), rest) << turned;
}

TEST_F(RouletteJourney, EveryPrizeEndsUnderThePointer) {
    EnterLobby();
    for (int index = 1; index < kFirstStampRow; ++index) {
        OpenRoulette();
        popup->_testRouletIndex = index;
        popup->TestRoulet();
        StepUntil([this] { return popup->_ruletStarSkeleton->Current() == "result"; });
        EXPECT_EQ(RowUnderPointer().Index, index);
        EXPECT_EQ(AmountUnderPointer(), std::to_string(Table()[index - 1].rewardValue));
        popup->Owner().DestroyNow();
    }
}

TEST_F(RouletteJourney, ADayOfSpinsPaysWhatItShowsAndKeepsItsLimits) {
    EnterLobby([](auto& player) { player.Ap = 50; });
    OpenRoulette();
    EXPECT_TRUE(Shows("Free spin"));
    for (int spin = 1; spin <= kSpinsADay; ++spin) {
        SCOPED_TRACE(spin);
        support::WaitForAds(Game());
        Click(kSpin);
        if (spin > 1) support::WatchAd(Game());
        StepUntil([this] { return popup->_centerRewardScaleGroup->IsActive(); });
        before = before + RewardOf(RowUnderPointer()) + RewardOf(Table()[kFirstStampRow + spin - 2]);

        // Neither a way out nor another spin, until the stamp is done.
        Game().Back();
        Click(kSpin);
        FinishTurn();
        EXPECT_EQ(Wallet::Now(), before);
        EXPECT_EQ(Saved().AttendenceUseCount, kSpinsADay - spin);
        if (spin == kSpinsADay) break;

        EXPECT_EQ(Stamps(), spin);
        if (spin > 1) {
            StepSeconds(1.1f);
            EXPECT_TRUE(Shows("02:58"));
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

TEST_F(RouletteJourney, QuittingInTheMiddleOfATurnStillUsesUpTheSpin) {
    EnterLobby();
    OpenRoulette();
    Click(kSpin);
    const Wallet withPrize = Wallet::Now();
    Restart();
    EXPECT_EQ(Saved().AttendenceUseCount, kSpinsADay - 1);
    EXPECT_EQ(Wallet::Now(), withPrize + RewardOf(Table()[kFirstStampRow - 1]));

    OpenRoulette();
    support::WaitForAds(Game());
    Click(kSpin);
    support::WatchAd(Game());
    StepUntil([] { return Saved().AttendenceUseCount == kSpinsADay - 2; });
    Restart();
    EXPECT_EQ(Saved().AttendenceUseCount, kSpinsADay - 2);
    EXPECT_FALSE(Saved().IsValidRouletUse()) << "the cool-down holds too";
}

TEST_F(RouletteJourney, APaidSpinNeedsTheNetworkAndAWholeAdvertisement) {
    EnterLobby();
    OpenRoulette();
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
    EXPECT_EQ(Wallet::Now(), before);

    Game().Back();
    StepSeconds(0.3f);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(RouletteJourney, ABrokenTableOrBoardStillEndsTheTurn) {
    const std::function<void()> breakages[] = {
        [] {
            for (auto& row : Table()) row.rewardType = SW::AttendanceRewardType::None;
        },
        [] { Table().clear(); },
        [this] { popup->_attandenceIconGroups.clear(); },
    };
    for (const auto& breakage : breakages) {
        EnterLobby([](auto& player) { player.AttendenceUseCount = kSpinsADay; });
        OpenRoulette();
        breakage();
        Click(kSpin);
        FinishTurn();
        Click(kCloseRoulette);
        StepSeconds(0.3f);
        EXPECT_FALSE(popup);
    }
}

}  // namespace
