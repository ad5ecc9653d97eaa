/*
 * Covers the way from the title through the audio probe to the lobby, the page that opens there,
 * and the return from a song. Flags and missing resources are set through the prepare hook, so
 * they are in place before the scene that reads them. Popups are awaited, as they appear some time
 * after the scene.
 */
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "journeys/home/home_fixture.h"
#include "lobby/scenes/title_scene.h"
#include "ui/overlay/fade_in_out.h"

namespace {

using SW::BottomMenuType;
using SW::LobbyMenuType;
using SWUtility::GlobalValueUtility;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneFlow : public HomeJourney {
protected:
    void ReloadLobby() {
        const Ref<SW::LobbyScene> old = Find<SW::LobbyScene>();
        SW::FadeToScene(SW::SceneType::Lobby);
        // Waits until the old lobby is destroyed. Otherwise AwaitLobby would be satisfied at once
        // by the one being left.
        StepUntil([old] { return !old; });
        AwaitLobby();
    }
};

TEST_F(SceneFlow, TheTitleShowsItsLogoOrFallsBackOnThePlainName) {
    Start();
    StepUntilScene("Title");
    Step(30);
    EXPECT_EQ(Find<SW::TitleScene>()->_titleBI->sprite->name, "title_logo");
    EXPECT_TRUE(Find<SW::TitleScene>()->_titleBGM->IsPlaying());
    EXPECT_FALSE(Shows("Strumwell"));

    // Hiding the texture leads the second start into the fallback, which writes the name as text.
    prepare = [] { Global<engine::Resources>().Hide("Texture/TitleBI/title_logo"); };
    Start();
    StepUntilScene("Title");
    Step(30);
    EXPECT_TRUE(Shows("Strumwell"));
}

TEST_F(SceneFlow, AWirelessOutputIsProbedAndItsNoticeLeadsToTheLobbyEvenByTheBackKey) {
    setup.options.settings = {"proAudio=false"};
    // A Bluetooth output as the single device brings up the wireless notice after the probe.
    prepare = [] { Global<engine::Audio>().device.devices = {platform::AudioDeviceType::BluetoothA2dp}; };
    Start();
    StepUntil([] { return !Popups().empty(); });
    StepSeconds(3);
    // The notice holds the game in the title even after three seconds; closing it with the back
    // key lets it go on.
    EXPECT_EQ(Game().Scene(), "Title");
    EXPECT_THAT(Events(),
                testing::IsSupersetOf({"AnalyzeAudioTrack_Start", "AnalyzeAudioTrack_End", "Use_Wireless_AudioOut"}));
    Game().Back();
    StepUntilScene("Lobby");
}

TEST_F(SceneFlow, AFailedProbeSaysSoAndQuitsHoweverItsBoxIsClosed) {
    setup.options.settings = {"proAudio=false"};
    // Without this sound the probe cannot run and reports its failure.
    prepare = [] { Global<engine::Resources>().Hide("Sound/Analyze_MuteSound"); };
    Start();
    StepUntil([] { return !Popups().empty(); });
    StepSeconds(1);
    // The key itself would be shown if the text were missing from the table.
    EXPECT_FALSE(Shows("SOUND_ANALYZE_FAIL")) << "the key instead of its text";
    Game().Back();
    StepUntil([&] { return Game().HasQuit(); }, 1);
}

TEST_F(SceneFlow, TheLobbyOpensOnHomeWhileThereIsAGiftThereAndOtherwiseOnTheSongs) {
    const struct {
        int rubies, spins;
        LobbyMenuType page;
    } cases[] = {{1, 0, LobbyMenuType::Home}, {0, 1, LobbyMenuType::Home}, {0, 0, LobbyMenuType::Music}};
    for (const auto& [rubies, spins, page] : cases) {
        EnterLobby([=](auto& player) {
            const base::DateTime now = base::DateTime::Now();
            player.ADFreeRubyCount = rubies;
            // The count and the time have to agree: a gift in hand has a time in the past. With
            // none, the time lies a day ahead, so that no gift falls due during start-up.
            player.NextADFreeRubyTime = now.AddDays(rubies > 0 ? -1 : 1);
            player.AttendenceUseCount = spins;
            player.NextAttendenceUseTime = now.AddDays(spins > 0 ? -1 : 1);
        });
        EXPECT_EQ(ShownPage(), page) << rubies << " rubies, " << spins << " spins";
    }
}

TEST_F(SceneFlow, ComingBackFromASongKeepsTheTabAndEndsTheHighlight) {
    EnterLobby();
    OpenPage(BottomMenuType::BM_Shop);
    // Left set as if a highlight had been played; the return to the lobby must clear it.
    GlobalValueUtility::IsHighLightPlay() = true;
    SW::LobbyScene::OnClickIngameScene();
    StepUntilScene("Ingame");
    StepSeconds(1);
    SW::FadeToScene(SW::SceneType::Lobby);
    AwaitLobby();
    EXPECT_EQ(ShownPage(), LobbyMenuType::Shop);
    EXPECT_FALSE(GlobalValueUtility::IsHighLightPlay());
}

TEST_F(SceneFlow, ALevelUpWithoutAutoSaveGuidesToTheOptionsOnce) {
    prepare = [] { GlobalValueUtility::IsLevelUp() = true; };
    EnterLobby();
    Click(kConfirmBox);
    StepSeconds(1);
    EXPECT_EQ(ShownPage(), LobbyMenuType::Option);

    // A reload keeps the global values, so the silence afterwards shows that the level-up flag was
    // used up by the first guide.
    ReloadLobby();
    StepSeconds(1);
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(SceneFlow, ANewPlayerGetsTheFirstSongInsteadOfTheGuide) {
    // The same flag as for the guide, but Start() brings no prepared player, and the popup for a
    // new player takes precedence.
    prepare = [] { GlobalValueUtility::IsLevelUp() = true; };
    Start();
    AwaitLobby();
    StepSeconds(1);
    EXPECT_THAT(Popups(), ElementsAre("StartMusicPop"));
}

}  // namespace
