/*
 * Turns the indexes of won boxes into one group for each box type, with the rewards drawn and
 * summed by reward type. DrawBonusBoxes looks up each box and passes it to AddBox of its group,
 * which draws the values once and keeps the sums, so later reads give the same amounts. The
 * advertisement's doubling is applied on reading and leaves the stored totals as they are.
 */
#include "data/records/bonus_box_info.h"

#include <algorithm>

#include "base/random.h"
#include "base/text/format.h"
#include "data/lookups/row_lookups.h"
#include "frame/logging/common_debug.h"

namespace SW {
namespace {

constexpr int kAdRewardFactor = 2;

auto FindTotal(auto& totals, BonusBoxRewardType type) {
    return std::ranges::find(totals, type, &std::pair<BonusBoxRewardType, int>::first);
}

}  // namespace

void BonusBoxInfo::AddBox(const BonusBoxCSVData& box) {
    boxList.push_back(box.Index);
    for (const int rewardIndex : box.RewardList) {
        const auto* reward = SWUtility::BonusBoxUtility::GetRewardData(rewardIndex);
        if (!reward) continue;
        // A positive Value is paid as it is; Min and Max matter only when it is 0 or less.
        const int value =
            reward->Value > 0 ? reward->Value : Global<base::Random>().Range(reward->Min, reward->Max + 1);
        auto total = FindTotal(totalRewardGroups, reward->RewardType);
        // Growing the vector can invalidate the old iterator, so the one emplace returns is used
        // from here on.
        if (total == totalRewardGroups.end()) total = totalRewardGroups.emplace(total, reward->RewardType, 0);
        total->second += value;
        CommonDebug::Log(base::Format(
            "BonusBoxOpen BoxIndex : {0} / BoxType : {1} / RewardType : {2} / RewardValue : {3} / TotalReward : {4}",
            box.Index, box.BoxType, reward->RewardType, value, total->second));
    }
}

int BonusBoxInfo::GetTotalReward(BonusBoxRewardType type) const {
    const auto total = FindTotal(totalRewardGroups, type);
    return total == totalRewardGroups.end() ? 0 : total->second;
}

int BonusBoxInfo::GetGrantedReward(BonusBoxRewardType type) const {
    // With a stored total of 50, a doubled group grants 100 while GetTotalReward still gives 50.
    return (isAdReward ? kAdRewardFactor : 1) * GetTotalReward(type);
}

void BonusBoxInfo::SetTotalReward(BonusBoxRewardType type, int value) {
    if (const auto total = FindTotal(totalRewardGroups, type); total != totalRewardGroups.end()) total->second = value;
}

std::vector<BonusBoxInfo> DrawBonusBoxes(const std::vector<int>& boxIndexList) {
    std::vector<BonusBoxInfo> groups;
    for (const int boxIndex : boxIndexList) {
        const BonusBoxCSVData* box = SWUtility::BonusBoxUtility::GetBonusBox(boxIndex);
        if (!box) continue;
        const int boxType = static_cast<int>(box->BoxType);
        auto group = std::ranges::find(groups, boxType, &BonusBoxInfo::boxType);
        // Inserting at the end keeps the order first won, and the returned iterator stays usable
        // when the vector has moved its elements.
        if (group == groups.end()) group = groups.insert(group, {.isActive = true, .boxType = boxType});
        group->AddBox(*box);
    }
    return groups;
}

int GetGrantedReward(const std::vector<BonusBoxInfo>& groups, BonusBoxRewardType type) {
    int granted = 0;
    for (const BonusBoxInfo& group : groups) granted += group.GetGrantedReward(type);
    return granted;
}

}  // namespace SW
