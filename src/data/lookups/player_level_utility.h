// What each player level asks and gives. A level without a row gives 0 throughout.
#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/reward_rows.h"

namespace SWUtility::PlayerLevelUtility {

struct LevelProgress {
    int level = 0;
    std::int64_t exp = 0;
    bool operator==(const LevelProgress&) const = default;
};

const std::vector<SW::PlayerLevelCSVData>& PlayerLevelTableData();

int GetNextExp(int curLevel);
int GetMaxAp(int curLevel);
int GetRewardAp(int level);
int GetRewardCoin(int level);
int GetMaxLV();
bool IsMaxLevel(int level);

// Climbs as many levels as the experience pays for. At the last level the surplus is dropped.
LevelProgress AddExp(int curLevel, std::int64_t curExp, int addExp);

}  // namespace SWUtility::PlayerLevelUtility
