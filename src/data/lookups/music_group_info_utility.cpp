/*
 * Answers which songs of the groups are open to the player, by joining the group and song tables
 * with the player's own records. The choice of a default song collects the open songs of the
 * groups up to the player's level and lets MusicInfoUtility sort them. The test for a secret song
 * adds up what the player has earned in one group. Nothing is cached, so each answer follows the
 * current tables and records.
 */
#include <algorithm>

#include "base/random.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "data/tables/find_row.h"

namespace SWUtility::MusicGroupInfoUtility {
namespace {

const SW::GameData::MusicInfo* PlayerRecordOf(int musicIndex) {
    return SW::DataManager::PlayerInfo().MusicInfo.GetMusicInfo(musicIndex);
}

// Nothing when the group itself is not on offer.
MusicRows OfferedSongsOf(int groupIndex) {
    const auto* group = GetMusicGroupInfoData(groupIndex);
    if (!group || !group->Use) return {};
    MusicRows songs;
    for (const int index : group->MusicIndex) {
        // An index without a song row, or with a song not in use, is skipped, so callers can use
        // the pointers without a null check.
        const auto* song = MusicInfoUtility::GetMusicInfoData(index);
        if (song && song->Use) songs.push_back(song);
    }
    return songs;
}

std::vector<int> OpenSongsOf(int firstGroup, int lastGroup) {
    std::vector<int> open;
    // Group numbers start at 1, and the walk ends at the first number without a row. A group that
    // is not in use is merely passed over.
    for (int group = std::max(1, firstGroup); group <= lastGroup && GetMusicGroupInfoData(group); ++group) {
        for (const auto* song : OfferedSongsOf(group)) {
            const auto* record = PlayerRecordOf(song->Index);
            // A secret song is open only when the player has a record of it with no ads remaining;
            // without a record it stays closed.
            if (!song->IsSecret() || (record && record->RemainAdCount <= 0)) open.push_back(song->Index);
        }
    }
    return open;
}

}  // namespace

const std::vector<SW::MusicGroupCSVData>& MusicGroupInfoTableData() {
    return SW::CSVDataManager::Instance().MUSICGROUPINFO;
}

const SW::MusicGroupCSVData* GetMusicGroupInfoData(int groupIndex) {
    return SW::RowAtPosition(MusicGroupInfoTableData(), groupIndex);
}

int GetDefaultMusicIndex() {
    constexpr int kAllCrowns = 3;
    const int level = SW::DataManager::PlayerInfo().Level;
    const auto byPoints = MusicInfoUtility::Sort(OpenSongsOf(1, level), MusicSortType::PointAsc);
    if (!byPoints.empty()) {
        // A song without a record sorts as 0 points and so comes early; the null test offers it at
        // once.
        const auto* weakest = PlayerRecordOf(byPoints.front());
        if (!weakest || weakest->GetCrown < kAllCrowns) return byPoints.front();
    }
    // The player's level doubles as the number of the newest group.
    const auto newest = OpenSongsOf(level, level);
    return newest.empty() ? -1 : engine::Global<base::Random>().Pick(newest);
}

bool IsOpenGroupSecretMusic(int groupIndex, int secretMusicIndex) {
    const auto* group = GetMusicGroupInfoData(groupIndex);
    const auto* secret = MusicInfoUtility::GetMusicInfoData(secretMusicIndex);
    if (!group || !group->Use || !secret || !secret->Use) return false;
    if (secret->UnlockType != UnLockType::Star && secret->UnlockType != UnLockType::Crown) return false;

    // Secret songs add nothing to the sum. With an UnlockCount of 20 of type Star, normal songs
    // with 8, 7 and 5 stars reach 20 and open it; 8, 7 and 4 do not.
    int earned = 0;
    for (const auto* song : OfferedSongsOf(groupIndex)) {
        const auto* record = PlayerRecordOf(song->Index);
        if (record && !song->IsSecret())
            earned += secret->UnlockType == UnLockType::Star ? record->GetStar : record->GetCrown;
    }
    return earned >= secret->UnlockCount;
}

}  // namespace SWUtility::MusicGroupInfoUtility
