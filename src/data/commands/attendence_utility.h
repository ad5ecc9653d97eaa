// The rows of the attendance table, and the draws of the daily roulette and the attendance board.
#pragma once

#include <vector>

#include "data/records/mission_info.h"
#include "data/server_records/mission_records.h"
#include "data/tables/reward_rows.h"

namespace SWUtility {

struct RateRange {
    float Min = 0;
    float Max = 0;
};

// A roulette slot in a draw. Range.Min is the running total of the weights up to and including it; Range.Max is its
// own.
struct RateInfo {
    int Index = 0;
    RateRange Range;
};

namespace AttendenceUtility {

using Shared::Models::Results::Mission::DailyLoginResult;
using Shared::Models::Results::Mission::DailyRouletteResult;

const std::vector<SW::AttendanceInfoCSVData>& AttendanceInfoTableData();
// Both give null when there is none.
const SW::AttendanceInfoCSVData* GetAttendacneInfo(int index);
SW::GameData::MissionInfoData* GetDailyRouletteByCategory(int category);

// With no row to draw, a result has RewardId 0 and no reward.
DailyRouletteResult GenerateRewardCompleteDailyRoulette(const SW::GameData::MissionInfoData& mission);
DailyLoginResult GenerateRewardCompleteDailyLogin(const SW::GameData::MissionInfoData& mission);

// The Index of the heaviest slot whose running total exceeds `draw`, so the odds are not proportional to the weights.
// A draw that equals the whole total takes the last slot. `slots` is not empty.
int PickSlot(std::vector<RateInfo> slots, float draw);

}  // namespace AttendenceUtility
}  // namespace SWUtility
