/*
 * Reads the level table for what a level costs and grants, and works out the level reached when
 * experience is added. The getters share one row lookup, and the climb takes its costs and its
 * ceiling from them.
 */
#include "data/lookups/player_level_utility.h"

#include "data/tables/csv_data_manager.h"
#include "data/tables/find_row.h"
#include "frame/logging/common_debug.h"

namespace SWUtility::PlayerLevelUtility {
namespace {

// Returned by value, because a missing level has no row to refer to.
SW::PlayerLevelCSVData LevelRow(int level) {
    const auto* row = SW::FindRow(PlayerLevelTableData(), &SW::PlayerLevelCSVData::Level, level);
    return row ? *row : SW::PlayerLevelCSVData{};
}

}  // namespace

const std::vector<SW::PlayerLevelCSVData>& PlayerLevelTableData() {
    return SW::CSVDataManager::Instance().PLAYERLEVELINFO;
}

int GetNextExp(int curLevel) {
    return LevelRow(curLevel).NextLevelUpExp;
}

int GetMaxAp(int curLevel) {
    return LevelRow(curLevel).MaxAp;
}

int GetRewardAp(int level) {
    return LevelRow(level).RewardAp;
}

int GetRewardCoin(int level) {
    return LevelRow(level).RewardCoin;
}

int GetMaxLV() {
    // Takes the last row, so the table must be in ascending order of level.
    return PlayerLevelTableData().empty() ? 0 : PlayerLevelTableData().back().Level;
}

bool IsMaxLevel(int level) {
    return level != 0 && level == GetMaxLV();
}

// If levels 1 and 2 cost 100 and 150, level 1 with 80 plus 200 experience goes from 280 to 180 to
// 30, and ends at level 3 with 30 when the table goes higher.
LevelProgress AddExp(int curLevel, std::int64_t curExp, int addExp) {
    const int maxLevel = GetMaxLV();
    std::int64_t exp = curExp + addExp;
    for (int level = curLevel; level < maxLevel; ++level) {
        const int need = GetNextExp(level);
        // A cost of 0 also means a missing row. The climb ends here, as such a level would
        // otherwise be passed for free.
        if (need == 0) {
            SW::CommonDebug::Logf("LastLevel : {0} / LastExp : {1} / MaxLevel : {2} / MaxExp : {3}", level, exp,
                                  maxLevel, need);
            return {level, 0};
        }
        if (exp < need) return {level, exp};
        exp -= need;
    }
    return {maxLevel, 0};
}

}  // namespace SWUtility::PlayerLevelUtility
