/*
 * Filters and sorts the rows of the song table against the player's state. The questions about
 * special songs share one path: take the special songs in use, drop those the player has unlocked,
 * then apply a test of price, highlight or feature. Sorting works on song numbers instead, looking
 * up each row and comparing tuples built from the row and the player's record.
 */
#include "data/lookups/music_info_utility.h"

#include <algorithm>
#include <tuple>

#include "base/random.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/player/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "data/tables/find_row.h"

namespace SWUtility::MusicInfoUtility {
namespace {

using Song = SW::MusicInfoCSVData;

MusicRows LockedSpecialsWhere(auto matches) {
    auto songs = SpecialMusicList();
    const auto& specials = SW::DataManager::PlayerInfo().SpecialMusicInfo;
    // The player's unlocks are read anew on each call, so a song drops out as soon as it counts as
    // unlocked.
    std::erase_if(songs, [&](const Song* song) { return specials.IsUnlock(song->Index) || !matches(*song); });
    return songs;
}

bool CanAffordSpecial(UnLockType currency, int balance) {
    const auto affordable = [=](const Song& song) {
        // Each song is weighed alone against the whole balance. With 500 Gold, a song at 500
        // passes and one at 501 does not.
        return song.UnlockType == currency && song.UnlockCount <= balance;
    };
    return !LockedSpecialsWhere(affordable).empty();
}

// The tuple compares points first, then stage number, then option type. Negating a number turns
// its order round: under PointDesc, 9 and 4 points become -9 and -4, so the 9 comes first.
std::tuple<int, int, int> SortKey(const Song& song, MusicSortType sortType) {
    using enum MusicSortType;
    const auto* record = SW::DataManager::PlayerInfo().MusicInfo.GetMusicInfo(song.Index);
    // Points stay 0 for the other sort types, which leaves the stage number to decide. A song
    // without a record also counts as 0.
    const int points = record && (sortType == PointAsc || sortType == PointDesc) ? record->Points() : 0;
    // The option type is negated whatever the sort type, so of two songs with the same stage
    // number the higher enumerator comes first.
    return {sortType == PointDesc ? -points : points, sortType == StageNumberDesc ? -song.StageNum : song.StageNum,
            -static_cast<int>(song.OptionType)};
}

}  // namespace

const std::vector<Song>& MusicInfoTableData() {
    return SW::CSVDataManager::Instance().MUSICINFO;
}

const Song* GetMusicInfoData(int musicIndex) {
    return SW::RowAtPosition(MusicInfoTableData(), musicIndex);
}

MusicRows SpecialMusicList() {
    return SW::RowsWhere(MusicInfoTableData(),
                         [](const Song& song) { return song.Use && song.StageType == StageType::Special; });
}

MusicRows GetMusicInfoListByLevel(int level) {
    return SW::RowsWhere(MusicInfoTableData(), [level](const Song& song) { return song.Level == level; });
}

MusicRows GetNormalMusicInfoListByLevel(int level) {
    // Unlike the list above, this one leaves out songs not in use and option types other than
    // Stage_Normal.
    return SW::RowsWhere(MusicInfoTableData(), [level](const Song& song) {
        return song.Level == level && song.Use && song.OptionType == MusicOptionType::Stage_Normal;
    });
}

int DefaultHighlightPlayCount() {
    // Gives 0 while the tables are not yet loaded, as GetValue does.
    return KeyValueInfoUtility::GetValue<int>("SPECIAL_HIGHLIGHT_COUNT");
}

bool CanUnlockSpecialMusicWithGold() {
    return CanAffordSpecial(UnLockType::Gold, SW::DataManager::PlayerInfo().Gold());
}

bool CanUnlockSpecialMusicWithRuby() {
    return CanAffordSpecial(UnLockType::Ruby, SW::DataManager::PlayerInfo().Ruby());
}

bool IsADPreviewMusic() {
    const auto hasHighlight = [](const Song& song) {
        return song.OptionType == MusicOptionType::Special_Highlight_Active;
    };
    return !LockedSpecialsWhere(hasHighlight).empty();
}

int GetSpecialFeaturedMusicIndex() {
    const auto featured = LockedSpecialsWhere([](const Song& song) { return song.SpecialFeatured > 0; });
    // Pick gets a list with at least one song, since the empty case is answered first.
    return featured.empty() ? -1 : engine::Global<base::Random>().Pick(featured)->Index;
}

std::vector<int> Sort(const std::vector<int>& source, MusicSortType sortType) {
    // A sort type outside the range hands the list back as it came, unknown songs included.
    if (sortType < MusicSortType::StageNumberAsc || sortType >= MusicSortType::Max) return source;
    auto sorted = source;
    // This has to come before the sort, whose key dereferences the row of each index.
    std::erase_if(sorted, [](int index) { return !GetMusicInfoData(index); });
    std::ranges::stable_sort(sorted, {}, [sortType](int index) { return SortKey(*GetMusicInfoData(index), sortType); });
    return sorted;
}

}  // namespace SWUtility::MusicInfoUtility
