/*
 * Opens and closes the ranking of one song, and passes that song on to the share card. While it is
 * open it listens for the global ranking's packet, and a successful result replaces this popup
 * with the global one.
 */
#include "lobby/ranking/music_ranking_pop.h"

#include "data/lookups/music_info_utility.h"
#include "lobby/ranking/global_ranking_pop.h"
#include "lobby/ranking/music_ranking_list.h"
#include "lobby/ranking/ranking_share_pop.h"

namespace SW {

void MusicRankingPop::OpenPop(int musicIndex) {
    _musicIndex = musicIndex;
    ShowAtOnce();
    // A song without data leaves both texts as they were, and the list is still loaded.
    if (const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex)) {
        _titleText->SetText(song->NumberedTitle());
        _artistText->SetText(song->Artist());
    }
    AddPacketBaseCallback();
    _list->LoadData(musicIndex);
}

void MusicRankingPop::Close() {
    RemovePacketBaseCallback();
    HideAtOnce();
}

void MusicRankingPop::OnClickShare() const {
    if (const auto card = RankingSharePop::CreatePopup()) card->OpenPop(SharePopType::Music_Rank, _musicIndex);
}

void MusicRankingPop::PacketResultCallback(PacketCode /*code*/, short result) {
    // Any other result leaves this popup open.
    if (result != kResultDone) return;
    if (const auto global = GlobalRankingPop::CreatePopup()) global->OpenPop();
    Close();
}

}  // namespace SW
