/*
 * Tells whether a mission is past the in-progress status, how many steps a daily one has left, and
 * which record belongs to a category.
 */
#include "data/records/mission_info.h"

#include <algorithm>

#include "data/lookups/row_lookups.h"
#include "data/server_records/mission_records.h"
#include "data/tables/find_row.h"

namespace SW::GameData {

bool MissionInfoData::IsCompleted() const {
    return Status > static_cast<int>(Shared::Models::Dto::MissionStatus::InProgress);
}

int MissionInfoData::RemainCount() const {
    using enum Shared::Models::Dto::MissionCategory;
    const auto kind = static_cast<Shared::Models::Dto::MissionCategory>(Category);
    if (kind != DailyRewardRoulette && kind != DailyRewardLogin) return 0;
    const auto* row = FindRow(SWUtility::MissionInfoUtility::BonusBoxTableData(), &MissionCSVData::Category, Category);
    // With a MaxCount of 3, a ProcessStep of 1 leaves 2, and one of 5 leaves 0 instead of -2.
    return row ? std::max(0, row->MaxCount - ProcessStep) : 0;
}

MissionInfoData* MissionInfosData::FindByCategory(int category) {
    // The result points into List, so it must not be kept while records are added or removed.
    const auto found = std::ranges::find(List, category, &MissionInfoData::Category);
    return found == List.end() ? nullptr : &*found;
}

}  // namespace SW::GameData
