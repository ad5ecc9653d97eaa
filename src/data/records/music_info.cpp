/*
 * Keeps a user's results for each song and the ranking rows attached to it. Results enter through
 * setters that find or create the song's record and keep the better of the old and new values. The
 * ranking works on top of them: SetRankingInfo fills a song's rows, and UpdateMyRankingInfo then
 * copies the record into the player's row, sorts, and derives the rank from the new position. It
 * therefore has to run after the results and rows are set.
 */
#include "data/records/music_info.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"

namespace SW::GameData {
namespace {

bool IsClosedSecretSong(const MusicInfo& song) {
    const MusicInfoCSVData* row = SWUtility::MusicInfoUtility::GetMusicInfoData(song.MusicIndex);
    // A song without a table row counts as open.
    return row && row->IsSecret() && song.RemainAdCount > 0;
}

}  // namespace

const MusicInfo* MusicInfoData::GetMusicInfo(int musicIndex) const {
    const auto found = std::ranges::find(MusicInfoList, musicIndex, &MusicInfo::MusicIndex);
    return found == MusicInfoList.end() ? nullptr : &*found;
}

MusicInfo* MusicInfoData::GetMusicInfo(int musicIndex) {
    return const_cast<MusicInfo*>(std::as_const(*this).GetMusicInfo(musicIndex));
}

MusicInfo& MusicInfoData::GetOrAddMusicInfo(int musicIndex) {
    if (MusicInfo* song = GetMusicInfo(musicIndex)) return *song;
    // A new record takes its advertisement count from the table, not from the default in the
    // struct.
    const int adCount = SWUtility::KeyValueInfoUtility::GetValue<int>("SECRET_BOX_AD_COUNT");
    return MusicInfoList.emplace_back(MusicInfo{.MusicIndex = musicIndex, .RemainAdCount = adCount});
}

void MusicInfoData::SetSpeedUpStep(int musicIndex, int maxSpeedUpStep) {
    MusicInfo& song = GetOrAddMusicInfo(musicIndex);
    song.MaxSpeedUpStep = std::max(song.MaxSpeedUpStep, maxSpeedUpStep);
}

void MusicInfoData::SetMusicInfo(int musicIndex, int getStar, int getCrown, int maxScore, bool isLike, bool isBonus) {
    MusicInfo& song = GetOrAddMusicInfo(musicIndex);
    song.GetStar = std::max(song.GetStar, getStar);
    song.GetCrown = std::max(song.GetCrown, getCrown);
    song.MaxScore = std::max(song.MaxScore, maxScore);
    song.IsLike = isLike;
    song.IsBonus = isBonus;
}

void MusicInfoData::SetMusicMyRank(int musicIndex, int rank) {
    if (MusicInfo* song = GetMusicInfo(musicIndex)) song->MyRank = rank;
}

int MusicInfoData::GetHomeDefaultPlayMusicIndex() const {
    // Also the answer when no song in the list gets chosen.
    int chosen = 1;
    if (MusicInfoList.empty()) return chosen;
    int fewestPoints = MusicInfoList.front().Points();
    for (const MusicInfo& song : MusicInfoList) {
        // An equal sum passes, so among open songs with sums 4, 2 and 2 the third is chosen.
        if (IsClosedSecretSong(song) || song.Points() > fewestPoints) continue;
        fewestPoints = song.Points();
        chosen = song.MusicIndex;
    }
    return chosen;
}

bool MusicInfoData::IsADRemainCountMusicGift() const {
    return std::ranges::any_of(MusicInfoList, IsClosedSecretSong);
}

void MusicInfoData::SetRankingInfo(int musicIndex, RankingInfo row) {
    auto& rows = GetOrAddMusicInfo(musicIndex).RankingInfo;
    PutRankingRow(rows ? *rows : rows.emplace(), std::move(row));
}

void MusicInfoData::UpdateMyRankingInfo(int musicIndex) {
    MusicInfo* song = GetMusicInfo(musicIndex);
    if (!song || !song->RankingInfo) return;
    RankingRows& rows = *song->RankingInfo;

    // The position has to be taken before the score changes and the rows are sorted, or there
    // would be nothing to compare the new one with.
    const auto before = FindMyPosition(rows);
    if (before) {
        RankingInfo& mine = *rows[*before];
        mine.starCount = song->GetStar;
        mine.crownCount = song->GetCrown;
        mine.highScore = song->MaxScore;
        mine.playerLv = DataManager::PlayerInfo().Level;
    }
    // Equal scores keep their order, so a tie alone does not move the player up. The rows are
    // sorted even when the player has none.
    std::ranges::stable_sort(rows, std::greater(), &RankingInfo::highScore);
    if (!before) return;
    song->MyRank = *FindMyPosition(rows);
    // Moving from position 4 to 2 sets the flag; staying or falling clears it.
    song->IsRankUp = song->MyRank < *before;
}

const RankingRows* MusicInfoData::GetRankingList(int musicIndex) const {
    const MusicInfo* song = GetMusicInfo(musicIndex);
    return song && song->RankingInfo ? &*song->RankingInfo : nullptr;
}

RankingRow MusicInfoData::RowBelowMine(int musicIndex, int distance) const {
    const RankingRows* rows = GetRankingList(musicIndex);
    const auto mine = rows ? FindMyPosition(*rows) : std::nullopt;
    // In a list of 5 rows, a player at position 4 has no row at distance 1, as 5 is not below 5.
    return mine && *mine + distance < std::ssize(*rows) ? (*rows)[*mine + distance] : nullptr;
}

void MusicInfoData::ClearRankingInfo() {
    for (MusicInfo& song : MusicInfoList) {
        // The emptied list stays in place, so GetRankingList then gives an empty list for the
        // song, not null.
        if (song.RankingInfo) song.RankingInfo->clear();
    }
}

}  // namespace SW::GameData
