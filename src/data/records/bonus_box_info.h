// The bonus boxes of one type that a run has won, with what they hold.
#pragma once

#include <utility>
#include <vector>

namespace SW {

struct BonusBoxCSVData;
enum class BonusBoxRewardType;

struct BonusBoxInfo {
    // The group still waits to be opened.
    bool isActive = false;
    // An advertisement doubles the group when it is granted.
    bool isAdReward = false;
    int boxType = 0;
    std::vector<int> boxList;
    // In the order in which each type first appeared.
    std::vector<std::pair<BonusBoxRewardType, int>> totalRewardGroups;

    // Draws the box's rewards and adds them to the totals.
    void AddBox(const BonusBoxCSVData& box);
    int GetTotalReward(BonusBoxRewardType type) const;
    // Replaces an existing total only.
    void SetTotalReward(BonusBoxRewardType type, int value);
};

}  // namespace SW
