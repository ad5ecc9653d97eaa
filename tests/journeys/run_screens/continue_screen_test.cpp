/*
 * Loses a run on purpose and checks the offer to continue it: for rubies, for an advertisement, or
 * for free in the tutorial. Each test begins a session, reaches the offer through one helper and
 * then pays, waits or leaves. A continued run fails again and brings the next offer, while a
 * refused or expired one leads to the result screen.
 */
#include "journeys/run_screens/run_screens_fixture.h"
#include "play/continue/ingame_continue_ui.h"

namespace support {
namespace {

class ContinueScreen : public RunScreensTest {
protected:
    static constexpr std::string_view kForRubies = "IngameContinueUI::OnClickItem";
    static constexpr std::string_view kForAd = "IngameContinueUI::OnClickAd";

    void ReachOffer(int song = kSong) {
        // Waits before the run starts, so the offer opens with an advertisement ready.
        WaitForAds(Game());
        StartRun(song);
        LoseWithOneStar();
        StepUntilPopup("IngameContinueUI");
    }
    static float TimeLeft() { return Mode()._continueUI->_timeGaugeImage->fillAmount; }
};

TEST_F(ContinueScreen, RubiesCostMoreEachTimeAndAShortWalletChangesNothing) {
    // Adds the difference, so the wallet holds exactly 5 rubies whatever it had: from 12 it
    // changes by -7.
    Begin([](auto& player) { player.ChangeWallet(SW::Currency::Ruby, 5 - player.Ruby()); });
    ReachOffer();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows(std::to_string(Mode().GetNextStepRemaindScoreCount()) + " more to your next goal"));
    EXPECT_TRUE(Shows("Continue for 2"));
    Click(kForRubies);
    EXPECT_EQ(Saved().Ruby(), 3);
    // The number after the kind counts the continues already made in this run: 0 here, and 1 for
    // an advertisement after a ruby continue.
    EXPECT_THAT(Events(), Contains("Continue_Play_Goods0 MusicIndex=4 Mode=ClearMode"));

    StepUntilPopup("IngameContinueUI");
    EXPECT_TRUE(Shows("Continue for 4"));
    Click(kForRubies);
    // The second offer costs 4 and only 3 are left, so nothing is taken and the offer stays until
    // it is closed by hand.
    EXPECT_EQ(Saved().Ruby(), 3);
    Click("IngameContinueUI::OnClickClose");
    StepUntilPopup("IngameResultUI");
}

TEST_F(ContinueScreen, TheTimerStandsDuringAnAdvertisementAndOnlyAWatchedOneContinues) {
    Begin();
    ReachOffer();
    Click(kForAd);
    const float left = TimeLeft();
    StepSeconds(1);
    // Equal to the last digit, because the gauge must not move at all while the advertisement is
    // up.
    EXPECT_EQ(TimeLeft(), left);
    SkipAd(Game());

    // The next advertisement has not loaded yet.
    Click(kForAd);
    Click(kConfirmBox);
    // With no advertisement playing, the timer runs again.
    EXPECT_LT(TimeLeft(), left);
    Click(kForRubies);

    StepUntilPopup("IngameContinueUI");
    WaitForAds(Game());
    Click(kForAd);
    WatchAd(Game());
    EXPECT_THAT(Events(), Contains("Continue_Play_Ad1 MusicIndex=4 Mode=ClearMode"));
    StepUntil([] { return Mode().IsPlaying(); });
}

TEST_F(ContinueScreen, IgnoresAnEarlyBackKeyAndRunsOutOnce) {
    Begin();
    ReachOffer();
    Game().Back();
    StepSeconds(9.5f);
    EXPECT_THAT(Popups(), ElementsAre("IngameContinueUI"));
    // The time runs out somewhere in these 12 seconds, and the end of the song must be reported
    // just once.
    StepSeconds(12);
    EXPECT_THAT(Popups(), ElementsAre("IngameResultUI"));
    EXPECT_THAT(Events(), Contains(testing::StartsWith("PlayMusic_End")).Times(1));
}

TEST_F(ContinueScreen, TheTutorialWaitsAndContinuesForFree) {
    Begin();
    ReachOffer(kTutorialSong);
    StepSeconds(15);
    EXPECT_THAT(Buttons(), ElementsAre("IngameContinueUI::OnClickClose", "IngameContinueUI::OnClickFree"));
    Click("IngameContinueUI::OnClickFree");
    EXPECT_THAT(Events(), Contains("Continue_Play_Free0 MusicIndex=1 Mode=ClearMode"));

    StepUntilPopup("IngameContinueUI");
    StepSeconds(1.2f);
    Game().Back();
    StepUntilPopup("IngameResultUI");
}

}  // namespace
}  // namespace support
