/*
 * Offers a new player one fixed song and starts it on the play button. An ordinary close request
 * is ignored, and only an unconditional one hides the popup.
 */
#include "lobby/song_popups/start_music_pop.h"

#include <string_view>

#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "lobby/wallet/song_start.h"

namespace SW {
namespace {

constexpr int kFirstSong = 1;
constexpr std::string_view kFirstPlayLocation = "First Play";

}  // namespace

void StartMusicPop::OpenPop() {
    // The builder leaves the popup hidden, so its owner is made active before it is shown.
    Owner().SetActive(true);
    Init();
    Show();
}

void StartMusicPop::Init() {
    if (const auto* song = SWUtility::MusicInfoUtility::GetMusicInfoData(kFirstSong))
        _musicTitle->SetText(song->Title());
}

void StartMusicPop::OnClickPlay() {
    // A refused spend changes, saves and reports nothing.
    if (!SongStart::Spend(kFirstSong, kFirstPlayLocation)) return;
    // Set before the save below, so that the save includes it.
    DataManager::PlayerInfo().IsFirstLogin = true;
    OffLineDataManager::Instance().SaveGameData();
    SongStart::Report(kFirstSong, kFirstPlayLocation, "FirstPlay_Start");
}

void StartMusicPop::ClosePopUp(bool isUnconditional) {
    if (isUnconditional) Close();
}

}  // namespace SW
