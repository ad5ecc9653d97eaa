// The game server's records of missions and of what completing one gives.
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"
#include "data/server_records/reward_records.h"

namespace Shared::Models::Dto {

enum class MissionCategory { None, InviteFriends, WatchAdReward, DailyRewardRoulette, DailyRewardLogin, ARRAY_MAX };
enum class MissionStatus { None, InProgress, Complete, Closed };

struct MissionDto {
    int Id = 0;
    std::int64_t PlayerUid = 0;
    MissionCategory Category{};
    int ProcessStep = 0;
    MissionStatus Status{};
    int RemainCount = 0;
    // A date and time with its offset.
    std::string LastProcessedDt;
    RECORD(Id, PlayerUid, Category, ProcessStep, Status, RemainCount, LastProcessedDt)
};

}  // namespace Shared::Models::Dto

namespace Shared::Models::Results {

struct MissionCompleteResult {
    int MissionId = 0;
    Dto::MissionCategory Category{};
    Rewards::ApRewardDto Ap;
    Rewards::RubyRewardDto Ruby;
    Rewards::GoldRewardDto Gold;
    RECORD(MissionId, Category, Ap, Ruby, Gold)
};

}  // namespace Shared::Models::Results

namespace Shared::Models::Results::Mission {

struct DailyResult : MissionCompleteResult {
    // The Index of a row of the attendance table.
    int RewardId = 0;
    int RemainCount = 0;
    // A date and time with its offset.
    std::string RemainTime;
    DERIVED_RECORD(MissionCompleteResult, RewardId, RemainCount, RemainTime)
};

struct DailyLoginResult : DailyResult {
    DailyLoginResult() { Category = Dto::MissionCategory::DailyRewardLogin; }
};

struct DailyRouletteResult : DailyResult {
    DailyRouletteResult() { Category = Dto::MissionCategory::DailyRewardRoulette; }
};

}  // namespace Shared::Models::Results::Mission
