/*
 * Opens the song panel that stands before a run and checks what it shows, which choice it accepts
 * and when it gives a heart back. Some tests open the song directly, others pay for it first
 * through PayForSong, and the saved hearts then tell whether a payment was kept or refunded.
 */
#include "journeys/run_screens/run_screens_fixture.h"
#include "lobby/wallet/song_start.h"
#include "play/song_panel/ingame_music_info.h"

namespace support {
namespace {

class SongPanel : public RunScreensTest {
protected:
    static SW::IngameMusicInfo& Panel() { return *Mode()._musicInfoUI; }

    // SongStart::Play takes one heart, and the helper returns when the panel offers its clear
    // mode.
    void PayForSong() {
        StepSeconds(1);
        ASSERT_TRUE(SW::SongStart::Play(kSong, "Test"));
        StepUntilNextPanel();
    }
};

TEST_F(SongPanel, OpensTheEndlessModeOnlyForAClearedSong) {
    Begin([](auto& player) {
        player.MusicInfo.SetMusicInfo(kSong, 2, 0, 41, false, true);
        player.MusicInfo.SetMusicInfo(kSong + 1, 3, 2, 1234, false, false);
    });
    OpenSong(Game(), kSong);
    StepUntilNextPanel();
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"4. " + SongRow(kSong).Title(), std::string("41")}));
    EXPECT_FALSE(Shows("Cleared"));
    EXPECT_THAT(Buttons(), ElementsAre("IngameMusicInfo::OnClickReturnToHome", kClearMode));

    OpenSong(Game(), kSong + 1);
    StepUntilButton(kEndlessMode);
    EXPECT_TRUE(Shows("1234") && Shows("Cleared"));
    const auto sprites = [] {
        return std::vector{Panel()._points->_pointImages[0]->sprite, Panel()._points->_pointImages[1]->sprite,
                           Panel()._points->_pointImages[2]->sprite};
    };
    const engine::SpriteRef glinting = Panel()._points->_crownPointSprites.at(2);
    // Two crowns were saved for the song, so two points glint and the third stays empty. The glint
    // is one picture of several, hence the wait for it.
    StepUntil([&] { return sprites() == std::vector{glinting, glinting, Panel()._points->_crownEmptySprite}; });
}

TEST_F(SongPanel, TheBackKeyWaitsUntilTheSongHasLoaded) {
    Begin();
    OpenSong(Game(), kSong);
    // The popup is up before the song has loaded, and Back must not close it then: PickMode needs
    // the panel still there.
    StepUntil([] { return !Popups().empty(); });
    ASSERT_FALSE(Mode().IsLoaded());
    Game().Back();
    PickMode();
}

TEST_F(SongPanel, TheFirstChoiceWins) {
    Begin(Cleared);
    const int ap = Saved().Ap;
    PayForSong();
    // Four choices come in one frame. The endless mode stays, and the two ways back neither leave
    // nor refund the heart.
    Panel().OnClickSpeedUpChallengeModeStart();
    Panel().OnClickClearModeStart();
    Panel().OnClickReturnToHome();
    Game().Back();
    StepUntil([] { return Mode().IsPlaying(); });
    EXPECT_EQ(GlobalValueUtility::GameMode(), SW::Mode::Guitar::GameModeType::EndlessTileMode);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Saved().Ap, ap - 1);
}

TEST_F(SongPanel, GoingBackRefundsOnlyTheHeartThatPaidForThisLoad) {
    Begin();
    const int ap = Saved().Ap;
    PayForSong();
    EXPECT_EQ(Saved().Ap, ap - 1);
    Game().Back();
    // Back and the button both ask to leave, yet the heart comes back once.
    Panel().OnClickReturnToHome();
    StepUntilScene("Lobby");
    EXPECT_EQ(Saved().Ap, ap);

    PayForSong();
    PickMode();
    Click("IngameMenu::MenuOpen");
    // The replay loads the panel again without a payment, so leaving now refunds nothing and the
    // first heart stays spent.
    Click("IngameMenu::ClickReplayBtn");
    Click("IngameMenu::ClickReplayOk");
    Click("IngameMusicInfo::OnClickReturnToHome");
    StepUntilScene("Lobby");
    EXPECT_EQ(Saved().Ap, ap - 1);
}

}  // namespace
}  // namespace support
