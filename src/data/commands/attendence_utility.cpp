/*
 * Turns the attendance table into results: the roulette draws a weighted row, while the login
 * board takes the row at the mission's current step. Both paths filter the table by format and end
 * in SetReward, which copies the chosen row into the result. The mission is only read here and the
 * wallet is not touched, so the caller applies the reward and advances the step.
 */
#include "data/commands/attendence_utility.h"

#include <algorithm>
#include <functional>

#include "base/random.h"
#include "data/player/data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "data/tables/find_row.h"
#include "frame/extensions/list_extension.h"

namespace SWUtility::AttendenceUtility {
namespace {

using SW::AttendanceInfoCSVData;

constexpr float kRateUnits = 100000;

std::vector<const AttendanceInfoCSVData*> RowsOfFormat(SW::AttendanceFormat format) {
    return SW::RowsWhere(AttendanceInfoTableData(), [format](const auto& row) { return row.rewardFormat == format; });
}

const AttendanceInfoCSVData* SpinRoulette() {
    auto rows = RowsOfFormat(SW::AttendanceFormat::Roulette);
    if (rows.empty()) return nullptr;
    std::vector<RateInfo> slots;
    float total = 0;
    // The shuffled order decides each slot's running total, and so which slots a given draw can
    // reach.
    for (const AttendanceInfoCSVData* row : ListExtension::Shuffle(rows)) {
        total += row->RouletRate;
        slots.push_back({row->Index, {total / kRateUnits, row->RouletRate / kRateUnits}});
    }
    return GetAttendacneInfo(PickSlot(std::move(slots), Global<base::Random>().Range(0.0f, total) / kRateUnits));
}

void SetReward(Shared::Models::Results::Mission::DailyResult& result, const AttendanceInfoCSVData* row) {
    using namespace Shared::Models::Rewards;
    if (!row) return;
    result.RewardId = row->Index;
    if (row->rewardType == SW::AttendanceRewardType::Ap) result.Ap = ApRewardDto(row->rewardValue);
    if (row->rewardType == SW::AttendanceRewardType::Gold) result.Gold = GoldRewardDto(row->rewardValue);
    if (row->rewardType == SW::AttendanceRewardType::Ruby) result.Ruby = RubyRewardDto(row->rewardValue);
}

}  // namespace

const std::vector<AttendanceInfoCSVData>& AttendanceInfoTableData() {
    return SW::CSVDataManager::Instance().ATTENDENCEINFO;
}

const AttendanceInfoCSVData* GetAttendacneInfo(int index) {
    return SW::FindRowByIndex(AttendanceInfoTableData(), index);
}

SW::GameData::MissionInfoData* GetDailyRouletteByCategory(int category) {
    return SW::DataManager::MissionsInfo().FindByCategory(category);
}

int PickSlot(std::vector<RateInfo> slots, float draw) {
    // Read before the sort, which would otherwise put the lightest slot at the back.
    const int lastIndex = slots.back().Index;
    // With weights 0.1, 0.2 and 0.7 in that order, the totals are 0.1, 0.3 and 1.0. A draw of 0.2
    // leaves the last two, and the 0.7 slot wins as the heavier. Equal weights keep their shuffled
    // order.
    std::ranges::stable_sort(slots, std::greater(), [](const RateInfo& slot) { return slot.Range.Max; });
    const auto won = std::ranges::find_if(slots, [draw](const RateInfo& slot) { return slot.Range.Min > draw; });
    return won == slots.end() ? lastIndex : won->Index;
}

DailyRouletteResult GenerateRewardCompleteDailyRoulette(const SW::GameData::MissionInfoData& mission) {
    DailyRouletteResult result;
    result.MissionId = mission.Id;
    result.RemainTime = base::DateTimeOffset::Now().ToString();
    result.RemainCount = std::max(0, mission.RemainCount() - 1);
    SetReward(result, SpinRoulette());
    return result;
}

DailyLoginResult GenerateRewardCompleteDailyLogin(const SW::GameData::MissionInfoData& mission) {
    auto board = RowsOfFormat(SW::AttendanceFormat::Attendance);
    // ProcessStep counts positions in Index order, not table order, so step 0 is the row with the
    // lowest Index.
    std::ranges::stable_sort(board, {}, &AttendanceInfoCSVData::Index);
    const int step = std::max(0, mission.ProcessStep);

    DailyLoginResult result;
    result.MissionId = mission.Id;
    SetReward(result, step < std::ssize(board) ? board[step] : nullptr);
    return result;
}

}  // namespace SWUtility::AttendenceUtility
