/*
 * Hides packaged sounds in a started game and checks what the player sees: a box naming the
 * missing effect, and for a missing preview a box whose confirmation opens one address and quits.
 */
#include "data/lookups/music_info_utility.h"
#include "engine/resources.h"
#include "play/sound/guitar_game_mode_utililty.h"
#include "play/sound/sound_manager.h"
#include "support/fixtures/journey_test.h"

namespace SW {
namespace {

using MissingSound = support::JourneyTest;

TEST_F(MissingSound, AnEffectIsNamedInABoxAndAPreviewOffersTheStore) {
    Start();
    StepUntilScene("Lobby");
    auto& resources = Global<engine::Resources>();

    resources.Hide("Sound/Common/SE_TitleBGM");
    // Once loaded, a clip is kept, so it has to be dropped before Play looks for the hidden file.
    SoundManager::Instance()->UnLoadFxSound(FXSound::TitleBGM);
    SoundManager::Instance()->Play(FXSound::TitleBGM);
    StepSeconds(2);
    EXPECT_TRUE(Shows("File Not Found! - Sound/Common/SE_TitleBGM.ogg"));
    Click(kConfirmBox);
    StepSeconds(1);

    const MusicInfoCSVData& song = *SWUtility::MusicInfoUtility::GetMusicInfoData(1);
    resources.Hide("Media/" + song.PrevMusicBundleName + "/" + song.MusicFileName + "_prev");
    Mode::Guitar::GuitarGameModeUtililty::Instance().PlayPrevMusic(1, false, {});
    StepSeconds(1);
    Click(kConfirmBox);
    StepUntil([this] { return Game().HasQuit(); });
    EXPECT_EQ(Game().Host().openedAddresses.size(), 1);
}

}  // namespace
}  // namespace SW
