/*
 * Follows the lobby's bottom and top bars: sliding pages, the mark on the options tab, and the
 * widgets for hearts, gold, level and rubies. The widgets and the saved player can differ for a
 * while, so the tests read both. Time is moved with the game's clock, and frames are stepped
 * afterwards so that the widgets can catch up.
 */
#include "data/options/option_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "journeys/home/home_fixture.h"
#include "lobby/wallet/top_bar.h"
#include "support/driving/prepared_tables.h"

namespace {

using SW::BottomMenuType;
using SW::LobbyMenuType;

class Bars : public HomeJourney {
protected:
    static Ref<Object> Page(LobbyMenuType type) {
        return Find<SW::LobbyMenuController>()->GetMenuItem(type)->Item->_menuItemGroup;
    }
    static std::string ShownAp() { return Find<SW::MyAP>()->_countTxt->GetText(); }
    static bool IsCountingDown() { return Find<SW::MyAP>()->_remainTimeGroup->IsActive(); }
};

TEST_F(Bars, PagesSlideInTheOrderOfTheirTabsAndNothingMovesTheBarMeanwhile) {
    EnterLobby();
    Click("BottomMenu::OnClickMenu", 3);
    // Two frames are enough to catch the pages in motion: Home is leaving to the left, and Option
    // follows one page width, 770, to its right.
    Step(2);
    EXPECT_LT(Page(LobbyMenuType::Home)->LocalPosition().x, 0);
    EXPECT_NEAR(Page(LobbyMenuType::Option)->LocalPosition().x - Page(LobbyMenuType::Home)->LocalPosition().x, 770,
                0.1);

    // Both taps fall into the slide and must be ignored: neither the tab nor the shop behind the
    // plus button may replace Option.
    Game().Click("BottomMenu::OnClickMenu", 1);
    Game().Click("MyRuby::OnClickPlus");
    AwaitSlide();
    EXPECT_EQ(Find<SW::BottomMenu>()->SelectMenuType(), BottomMenuType::BM_Option);
    EXPECT_EQ(ShownPage(), LobbyMenuType::Option);
    EXPECT_FALSE(Page(LobbyMenuType::Home)->IsActive());

    Click("MyRuby::OnClickPlus");
    Step(2);
    // Shop comes in from the left, because its tab lies to the left of the options tab.
    EXPECT_LT(Page(LobbyMenuType::Shop)->LocalPosition().x, 0);
    AwaitSlide();
    EXPECT_EQ(Page(LobbyMenuType::Shop)->LocalPosition().x, 0);
}

TEST_F(Bars, TheOptionsTabIsMarkedUntilProgressIsBackedUp) {
    StartWithPlayer();
    // Set before the lobby is reached, so the mark has to be there when the bar first appears.
    SW::OffLineDataManager::Instance().IsChangeData = true;
    AwaitLobby();
    const Ref<Object> mark = Find<SW::BottomMenu>()->_noticeIcon;
    EXPECT_TRUE(mark->IsActive());

    OpenPage(BottomMenuType::BM_Option);
    SW::OptionDataManager::Instance().SetAutoSave(true);
    SW::OffLineDataManager::Instance().SaveGameData(true);
    // Saving with auto-save on is not enough to clear the mark; it goes when another tab is
    // selected.
    EXPECT_TRUE(mark->IsActive()) << "while its own tab is selected";
    OpenPage(BottomMenuType::BM_Home);
    EXPECT_FALSE(mark->IsActive());
}

TEST_F(Bars, ApRefillsByItsCountDownAndTheRefillIsSaved) {
    EnterLobby([](auto& player) {
        player.Ap = 18;
        // Despite its name this holds the moment when the next point is due, so it may lie in the
        // future.
        player.LastApUpdateTime = base::DateTime::Now().AddSeconds(30);
    });
    EXPECT_EQ(ShownAp(), "18");
    // A prefix is compared, as reaching the lobby has used up a few of the 30 seconds. The same
    // goes for "02:5" after the refill, when a new period of 3 minutes has begun.
    EXPECT_TRUE(Shows("00:2"));

    Game().AdvanceClock(30);
    StepSeconds(2.5f);
    EXPECT_EQ(ShownAp(), "19");
    EXPECT_TRUE(Shows("02:5"));
    Game().AdvanceClock(180);
    StepSeconds(1.5f);
    EXPECT_EQ(ShownAp(), "20");
    EXPECT_FALSE(IsCountingDown());

    // The value in memory is spoiled first, so the 20 can come from the save alone.
    Saved().Ap = 0;
    SW::OffLineDataManager::Instance().LoadGameData();
    EXPECT_EQ(Saved().Ap, 20);
}

TEST_F(Bars, AnAbsenceChargesWhatFellDueUpToTheMaximum) {
    EnterLobby([](auto& player) {
        player.Ap = 2;
        player.LastApUpdateTime = base::DateTime::Now().AddSeconds(30);
    });
    const auto leaveFor = [&](int minutes) {
        Game().Background();
        Game().AdvanceClock(minutes * 60);
        Game().Foreground();
        Step();
    };
    // The absence ends about 10 min 30 s after the due time. That holds three whole periods of 3
    // minutes, so 2 + 3 = 5.
    leaveFor(11);
    EXPECT_EQ(ShownAp(), "5");
    EXPECT_TRUE(IsCountingDown());
    // 600 minutes would be worth 200 points, but the charge stops at 20 and the countdown
    // disappears.
    leaveFor(600);
    EXPECT_EQ(ShownAp(), "20");
    EXPECT_FALSE(IsCountingDown());
}

// The points that fell due while the game was closed are all there at the lobby's first frame. With 5 minutes a
// point and 12 min 30 s late, the next point is due after the 2.5 minutes of a period that ran, plus the 30 s.
TEST_F(Bars, TheLobbyOpensWithThePointsThatFellDueWhileTheGameWasClosed) {
    // A first run measures the time from the start to the lobby, which the cases below need in
    // order to be exact.
    StartWithPlayer();
    const base::DateTime started = Game().Now();
    StepUntilScene("Lobby");
    const base::TimeSpan startUp = Game().Now() - started;

    const struct {
        int minutesAPoint;
        base::TimeSpan late;
        int ap;
        std::vector<std::string> shown;
    } cases[] = {{3, base::TimeSpan::FromMinutes(60), 20, {"20", "/20"}},
                 {5, base::TimeSpan::FromSeconds(12 * 60 + 30), 2, {"2", "/20", "03:00"}}};
    for (const auto& [minutesAPoint, late, ap, shown] : cases) {
        SCOPED_TRACE(minutesAPoint);
        prepare = [minutes = minutesAPoint] { support::OverrideKeyValue("AP_CHARGE_MIN", minutes); };
        StartWithPlayer([&](auto& player) {
            player.Ap = 0;
            // Start-up itself makes the point later, so its length is taken off here. At the
            // lobby's first frame the delay is then exactly the one in the table.
            player.LastApUpdateTime = base::DateTime::Now() - (late - startUp);
        });
        StepUntilScene("Lobby");
        Step();
        const base::DateTime firstFrame = Game().Now();
        EXPECT_THAT(Texts(), testing::IsSupersetOf(shown));
        EXPECT_EQ(IsCountingDown(), ap < 20);
        if (ap < 20) EXPECT_NEAR((Saved().LastApUpdateTime - firstFrame).TotalSeconds(), 180, 1);

        // No case expects -1, so a load that did nothing would be noticed.
        Saved().Ap = -1;
        SW::OffLineDataManager::Instance().LoadGameData();
        EXPECT_EQ(Saved().Ap, ap) << "in the save";
    }
}

TEST_F(Bars, GainsCountUpOnTheWidgetsAloneAndEndExactly) {
    EnterLobby();
    const Ref<SW::MyGold> gold = Find<SW::MyGold>();
    const Ref<SW::MyLevel> level = Find<SW::MyLevel>();
    gold->AddGold(1140, true);
    // Level 1 takes 10 and level 2 takes 20, which leaves 8 of the 32 that level 3 needs.
    level->AddExp(10 + 20 + 8, true);
    Step(3);
    // After three frames the number must be on its way, neither at the old 100 nor at the final
    // 1,240.
    EXPECT_THAT(gold->_countTxt->GetText(), testing::Not(testing::AnyOf("100", "1,240")));
    StepUntil([level] { return level->_lvTxt->GetText() == "2"; }, 1);
    StepSeconds(0.5f);

    EXPECT_EQ(gold->_countTxt->GetText(), "1,240");
    EXPECT_NEAR(gold->_scaleGroup->localScale.x, 1, 1e-4);
    EXPECT_EQ(level->_lvTxt->GetText(), "3");
    EXPECT_FLOAT_EQ(level->_gaugeImg->fillAmount, 8.0f / 32);
    // The widgets were told of a gain that the player data never received, so the saved values
    // stay as they were.
    EXPECT_EQ(Saved().Gold(), 100);
    EXPECT_EQ(Saved().Level, 1);
}

TEST_F(Bars, AGainThatARefillHasShownAlreadyIsNotShownTwice) {
    EnterLobby([](auto& player) { player.Ap = 2; });
    // The saved value becomes 7 and the refill makes it 8, which the widget draws in full. Adding
    // the 5 afterwards must not turn that into 13.
    Saved().ChangeWallet(SW::Currency::Ap, 5);
    Game().AdvanceClock(180);
    StepSeconds(1.5f);
    Find<SW::MyAP>()->AddAp(5, false);
    EXPECT_EQ(ShownAp(), "8");
}

TEST_F(Bars, AServerRewardRedrawsTheWalletUnlessItFailed) {
    EnterLobby();
    // Changing the wallet does not redraw it. The refused reply leaves the old number, and the
    // successful one shows 15 + 1000.
    Saved().ChangeWallet(SW::Currency::Ruby, 1000);
    Reply(SW::PacketProtocol::MISSION::MISSION_COMPLETE, SW::kResultRefused);
    EXPECT_FALSE(Shows("1,015"));
    Reply(SW::PacketProtocol::MISSION::MISSION_COMPLETE, SW::kResultDone);
    EXPECT_TRUE(Shows("1,015"));
}

TEST_F(Bars, TheLevelAndTheHeartsOpenTheirPopups) {
    EnterLobby();
    for (const auto& [button, popup] :
         {std::pair{"MyLevel::OnClickLevel", "LevelInfoPop"}, {"MyAP::OnClickPlus", "APChargePopupUI"}}) {
        Click(button);
        StepSeconds(0.5f);
        EXPECT_THAT(Popups(), testing::ElementsAre(popup));
        // Closes the popup, so the next round finds its own alone.
        Game().Back();
    }
}

}  // namespace
