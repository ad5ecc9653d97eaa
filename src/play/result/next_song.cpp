/*
 * Picks the song to offer after a cleared stage song, and tells whether a secret song still needs
 * advertisements. The candidates are gathered from the group and song tables on each call, limited
 * to groups within the player's level, and then sorted by stage number. The fallbacks are tried in
 * order, one only when the choice before it is negative.
 */
#include "play/result/next_song.h"

#include <algorithm>
#include <vector>

#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"

namespace SW {
namespace {

namespace songs = SWUtility::MusicInfoUtility;
namespace groups = SWUtility::MusicGroupInfoUtility;

bool IsStageSong(int musicIndex) {
    const MusicInfoCSVData* song = songs::GetMusicInfoData(musicIndex);
    return song && song->Use && (song->OptionType == SWUtility::MusicOptionType::Stage_Normal || song->IsSecret());
}

std::vector<int> OpenStageSongs() {
    std::vector<int> open;
    for (const MusicGroupCSVData& group : groups::MusicGroupInfoTableData()) {
        if (!group.Use || group.Index > DataManager::PlayerInfo().Level) continue;
        std::ranges::copy_if(group.MusicIndex, std::back_inserter(open), IsStageSong);
    }
    return open;
}

int _GetNextStageMusicIndex(const std::vector<int>& source, int playedIndex) {
    const std::vector<int> sorted = songs::Sort(source, SWUtility::MusicSortType::StageNumberAsc);
    const auto played = std::ranges::find(sorted, playedIndex);
    // With {4, 7, 9} sorted, 7 gives 9. For 9 the distance to the end is 1, and for a song not in
    // the list it is 0, so both give -1.
    return sorted.end() - played > 1 ? *std::next(played) : -1;
}

}  // namespace

int GetNextStageMusicIndex(int playedIndex) {
    return _GetNextStageMusicIndex(OpenStageSongs(), playedIndex);
}

int ChooseNextSong(int playedIndex) {
    if (const int next = GetNextStageMusicIndex(playedIndex); next >= 0) return next;
    if (const int suggested = groups::GetDefaultMusicIndex(); suggested >= 0) return suggested;
    return DataManager::PlayerInfo().MusicInfo.GetHomeDefaultPlayMusicIndex();
}

bool CheckNextMusicisSecret(int musicIndex) {
    const MusicInfoCSVData* song = songs::GetMusicInfoData(musicIndex);
    if (!song || !song->Use || !song->IsSecret()) return false;
    const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(musicIndex);
    // A song without a record has had no advertisement counted yet, so it still needs them.
    return !record || record->RemainAdCount > 0;
}

}  // namespace SW
