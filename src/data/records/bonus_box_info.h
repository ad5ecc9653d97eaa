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
    // An advertisement has doubled the group.
    bool isAdReward = false;
    int boxType = 0;
    std::vector<int> boxList;
    // In the order in which each type first appeared.
    std::vector<std::pair<BonusBoxRewardType, int>> totalRewardGroups;

    // Draws the box's rewards and adds them to the totals.
    void AddBox(const BonusBoxCSVData& box);
    int GetTotalReward(BonusBoxRewardType type) const;
    // What the group pays in all: its total, twice once an advertisement has doubled it.
    int GetGrantedReward(BonusBoxRewardType type) const;
    // Replaces an existing total only.
    void SetTotalReward(BonusBoxRewardType type, int value);
};

// The won boxes in groups of a type, in the order first won, with their rewards drawn. A box without a row is left out.
std::vector<BonusBoxInfo> DrawBonusBoxes(const std::vector<int>& boxIndexList);
// Summed over the groups.
int GetGrantedReward(const std::vector<BonusBoxInfo>& groups, BonusBoxRewardType type);

}  // namespace SW
