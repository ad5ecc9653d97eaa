// Ranking rows, and the global ranking with its short list around the player. None of it is saved.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SW::GameData {

struct RankingInfo {
    int rank = 0;
    int musicIndex = 0;
    int playerLv = 0;
    int starCount = 0;
    int crownCount = 0;
    int highScore = 0;
    std::int64_t playerUID = 0;
    std::string fbID;
    std::string fbProfileURL;
    std::string fbNickName;
};

// A row may stand in several lists, and in the cell that shows it.
using RankingRow = std::shared_ptr<RankingInfo>;
using RankingRows = std::vector<RankingRow>;

// Takes the place of the row with the same playerUID, or goes last.
void PutRankingRow(RankingRows& rows, RankingInfo row);
// The position of the player's own row.
std::optional<int> FindMyPosition(const RankingRows& rows);

struct RankingInfoData {
    RankingRows RankingList;
    // Up to three rows of RankingList, around the player's.
    RankingRows ShortRankingList;

    int GetTotalGlobalRankingFriendCount() const { return static_cast<int>(RankingList.size()); }
    void SetRankingInfo(RankingInfo data) { PutRankingRow(RankingList, std::move(data)); }
    // Copies the player's totals and level into the player's row.
    void UpdateMyRankingInfo();
    // More crowns first, then more stars, then the lower level.
    void SortByStanding();
    // Numbers the rows from 0.
    void UpdateRankCount();
    void UpdateShortRankingInfo();
    RankingRow GetMyRankingInfo() const;
    // The player's position from 1, which also becomes the row's rank; "0" without a row.
    std::string GetMyGlobalRanking();

    void Clear() { RankingList.clear(); }
    void ClearShortRank() { ShortRankingList.clear(); }
    void ClearAll() { *this = {}; }
};

}  // namespace SW::GameData
