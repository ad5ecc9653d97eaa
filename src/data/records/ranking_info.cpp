/*
 * Finds the player's row by user id, and orders, numbers and cuts out the global ranking. The rows
 * are shared, so a value written through one list shows wherever the same row is held.
 * UpdateRankCount and UpdateShortRankingInfo take the positions as they stand, so SortByStanding
 * has to come first.
 */
#include "data/records/ranking_info.h"

#include <algorithm>
#include <tuple>

#include "data/player/data_manager.h"

namespace SW::GameData {
namespace {

constexpr int kShortRankingRows = 3;

std::optional<int> FindPosition(const RankingRows& rows, std::int64_t playerUID) {
    const auto found = std::ranges::find(rows, playerUID, &RankingInfo::playerUID);
    if (found == rows.end()) return std::nullopt;
    return static_cast<int>(found - rows.begin());
}

}  // namespace

void PutRankingRow(RankingRows& rows, RankingInfo row) {
    // A replaced row is a new object, so holders of the old pointer keep the old values.
    const auto position = FindPosition(rows, row.playerUID);
    (position ? rows[*position] : rows.emplace_back()) = std::make_shared<RankingInfo>(std::move(row));
}

std::optional<int> FindMyPosition(const RankingRows& rows) {
    return FindPosition(rows, DataManager::PlayerInfo().UserID);
}

void RankingInfoData::UpdateMyRankingInfo() {
    const RankingRow mine = GetMyRankingInfo();
    if (!mine) return;
    const PlayerInfoData& player = DataManager::PlayerInfo();
    mine->starCount = player.TotalStarCount();
    mine->crownCount = player.TotalCrownCount();
    mine->playerLv = player.Level;
}

void RankingInfoData::SortByStanding() {
    std::ranges::sort(RankingList, [](const RankingRow& a, const RankingRow& b) {
        // Crowns and stars are swapped between the sides to sort them downwards. The playerUID
        // settles full ties, which the unstable sort would otherwise leave in no fixed order.
        return std::tie(b->crownCount, b->starCount, a->playerLv, a->playerUID) <
               std::tie(a->crownCount, a->starCount, b->playerLv, b->playerUID);
    });
}

void RankingInfoData::UpdateRankCount() {
    int position = 0;
    for (const RankingRow& row : RankingList) row->rank = position++;
}

void RankingInfoData::UpdateShortRankingInfo() {
    ShortRankingList.clear();
    const auto mine = FindMyPosition(RankingList);
    if (!mine) return;
    const int total = GetTotalGlobalRankingFriendCount();
    const int shown = std::min(kShortRankingRows, total);
    // One row above the player comes first where possible. With 10 rows, position 5 shows 4 to 6,
    // position 0 shows 0 to 2, and position 9 shows 7 to 9, as the start is held at 7.
    const auto first = RankingList.begin() + std::clamp(*mine - 1, 0, total - shown);
    ShortRankingList.assign(first, first + shown);
}

RankingRow RankingInfoData::GetMyRankingInfo() const {
    const auto mine = FindMyPosition(RankingList);
    return mine ? RankingList[*mine] : nullptr;
}

std::string RankingInfoData::GetMyGlobalRanking() {
    const auto mine = FindMyPosition(RankingList);
    if (!mine) return "0";
    RankingList[*mine]->rank = *mine + 1;
    return std::to_string(*mine + 1);
}

}  // namespace SW::GameData
