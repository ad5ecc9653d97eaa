#include "data/records/bonus_box_info.h"

#include <algorithm>

#include "base/random.h"
#include "base/text/format.h"
#include "data/lookups/row_lookups.h"
#include "frame/logging/common_debug.h"

namespace SW {
namespace {

auto FindTotal(auto& totals, BonusBoxRewardType type) {
    return std::ranges::find(totals, type, &std::pair<BonusBoxRewardType, int>::first);
}

}  // namespace

void BonusBoxInfo::AddBox(const BonusBoxCSVData& box) {
    boxList.push_back(box.Index);
    for (const int rewardIndex : box.RewardList) {
        const auto* reward = SWUtility::BonusBoxUtility::GetRewardData(rewardIndex);
        if (!reward) continue;
        const int value =
            reward->Value > 0 ? reward->Value : Global<base::Random>().Range(reward->Min, reward->Max + 1);
        auto total = FindTotal(totalRewardGroups, reward->RewardType);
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

void BonusBoxInfo::SetTotalReward(BonusBoxRewardType type, int value) {
    if (const auto total = FindTotal(totalRewardGroups, type); total != totalRewardGroups.end()) total->second = value;
}

}  // namespace SW
