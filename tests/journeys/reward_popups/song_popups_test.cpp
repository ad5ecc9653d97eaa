/*
 * Checks the lobby popups that lead to a song or announce a bonus: the first-play popup, the
 * secret song unlocked by advertisements and the speed-up challenge. The tests press a popup's
 * button or the back key, often twice or too early, and then check that one heart at most was
 * taken, one song started or one close reported. Restarts show which progress was saved.
 */
#include "frame/utility/global_value_utility.h"
#include "journeys/reward_popups/reward_popups_fixture.h"
#include "lobby/song_popups/secret_music_unlock_pop.h"
#include "lobby/song_popups/speed_up_challenge_unlock_popup_ui.h"
#include "ui/overlay/fade_in_out.h"

namespace {

constexpr std::string_view kWatchForSecret = "SecretMusicUnLockPop::OnClickPlay";
constexpr int kSecretSong = 3;

using SongPopupJourney = RewardJourney;

TEST_F(SongPopupJourney, TheFirstPlayPopupStaysUntilItHasStartedOneSong) {
    Start();
    AwaitLobby();
    // The back key must not close this popup, as the presses below still need its button.
    Game().Back();
    const int ap = Saved().Ap;
    Click("StartMusicPop::OnClickPlay");
    // The second press comes before the scene has changed and must not take another heart.
    Click("StartMusicPop::OnClickPlay");
    EXPECT_EQ(Saved().Ap, ap - 1);
    StepUntilScene("Ingame");
    EXPECT_EQ(SWUtility::GlobalValueUtility::PlayMusicIndex(), 1);

    Restart();
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST_F(SongPopupJourney, ASecretSongStartsWithItsLastAdvertisementAndRemembersTheOthers) {
    EnterLobby();
    auto popup = SW::SecretMusicUnLockPop::CreatePopup();
    popup->OpenPop(kSecretSong);
    Click(kWatchForSecret);
    support::SkipAd(Game());
    support::WaitForAds(Game());
    // The skipped advertisement does not count, so two are still to be watched.
    EXPECT_EQ(popup->_adRemainCount->OriginalText(), "2");
    Click(kWatchForSecret);
    support::WatchAd(Game());
    Step(2);
    Game().Back();
    Step(2);
    EXPECT_TRUE(SW::IsSceneChanging());
    EXPECT_EQ(Wallet::Now(), before);

    Restart();
    support::WaitForAds(Game());
    popup = SW::SecretMusicUnLockPop::CreatePopup();
    popup->OpenPop(kSecretSong);
    // The one watched before the restart was saved. The next is the last, and it starts the song
    // for one heart.
    EXPECT_EQ(popup->_adRemainCount->OriginalText(), "1");
    Click(kWatchForSecret);
    support::WatchAd(Game());
    StepUntilScene("Ingame");
    EXPECT_EQ(SWUtility::GlobalValueUtility::PlayMusicIndex(), kSecretSong);
    EXPECT_EQ(Saved().Ap, before.ap - 1);
}

TEST_F(SongPopupJourney, TheSpeedUpPopupClosesOnceAndOnlyAfterItsBonus) {
    EnterLobby();
    int closes = 0;
    const auto popup = SW::SpeedUpChallengeUnlockPopupUI::CreatePopup();
    popup->Open(50, [&closes] { ++closes; });
    // Comes before the bonus has been shown and must be ignored; the text is still there a second
    // later.
    Game().Back();
    StepSeconds(1);
    EXPECT_TRUE(Shows("X 50"));
    Game().Back();
    // A second close straight after the back key. The callback may still run only once.
    popup->ClosePopUp(true);
    StepSeconds(0.3f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup);
}

}  // namespace
