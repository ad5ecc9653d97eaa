/*
 * Draws the friends' short ranking into a fixed set of entries. Refresh rebuilds the short list
 * and fills as many entries as there are rows; DownloadCompleted matches pictures by the same
 * indices, so it relies on the list that Refresh left.
 */
#include "lobby/home/home_ranking_row.h"

#include <algorithm>

#include "base/text/format.h"
#include "data/player/data_manager.h"
#include "lobby/ranking/ranking_marks.h"

namespace SW {
namespace {

constexpr int kPlacesWithBadge = 3;

// The order counts: ranks are worked out on the sorted rows, and the short list is renewed last.
const GameData::RankingRows& RankAroundPlayer() {
    GameData::RankingInfoData& ranking = DataManager::RankingInfo();
    ranking.SortByStanding();
    ranking.UpdateRankCount();
    ranking.UpdateShortRankingInfo();
    return ranking.ShortRankingList;
}

}  // namespace

void HomeRankingRow::Refresh() {
    const GameData::RankingRows& rows = RankAroundPlayer();
    // Hidden first, so that entries without a row stay hidden.
    for (const Entry& entry : _entries) entry.group->SetActive(false);
    for (std::size_t index = 0; index < std::min(rows.size(), _entries.size()); ++index) {
        const Entry& entry = _entries[index];
        const GameData::RankingInfo& row = *rows[index];
        // Ranks count from 0: rank 2 reads 3 and has a badge, rank 3 reads 4 and has none.
        const bool hasBadge = row.rank < kPlacesWithBadge;
        if (hasBadge && row.rank >= std::ssize(_badgeColors)) return logError("랭킹값 오류");
        entry.group->SetActive(true);
        entry.badge->Owner().SetActive(hasBadge);
        if (hasBadge) entry.badge->color = _badgeColors[row.rank];
        entry.rank->SetText(base::ToString(row.rank + 1));
        entry.stars->SetText(CountOrDash(row.starCount));
        entry.crowns->SetText(CountOrDash(row.crownCount));
    }
}

void HomeRankingRow::DownloadCompleted(std::string_view socialId, const engine::SpriteRef& picture) {
    if (!Owner().IsActiveInHierarchy()) return;
    const GameData::RankingRows& rows = DataManager::RankingInfo().ShortRankingList;
    for (std::size_t index = 0; index < std::min(rows.size(), _entries.size()); ++index) {
        engine::Image& shown = *_entries[index].picture;
        if (rows[index]->fbID != socialId || !shown.sprite) continue;
        shown.sprite = picture;
        shown.color = base::kWhite;
    }
}

}  // namespace SW
