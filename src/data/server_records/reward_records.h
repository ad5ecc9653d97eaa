// The game server's records of rewards, reward boxes and purchases.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "data/server_records/account_records.h"

namespace Shared {

// The server's reasons for a change, as a reward's LogType carries them.
enum class RUBY_LOG_TYPE {
    REGIST_ACCOUNT = 100,
    FIRST_REGIST_SOCIAL = 1000,
    GET_RUBY_BY_WATCH_AD = 1003,
    GET_RUBY_BY_MISSION_INVITE_FRIENDS = 1004,
    GET_RUBY_BY_REWARD_BOX = 1005,
    USE_UNLOCK_SPEACIAL_MUSIC = 5000,
    USE_INGAME_CONTINUE_PLAY_1 = 5001,
    USE_INGAME_CONTINUE_PLAY_2 = 5002,
    USE_INGAME_CONTINUE_PLAY_3 = 5003,
    USE_INGAME_CONTINUE_PLAY_ETC = 5004,
    USE_CHANGE_GOLD_BY_RUBY = 5005,
    USE_CHANGE_AP_BY_RUBY = 5006,
};
enum class AP_LOG_TYPE {};

}  // namespace Shared

namespace Shared::Models::Rewards {

// The numbers differ from those of the other reward enums: Ap is 3 here, 1 in
// SW::AttendanceRewardType and 0 in SW::BonusBoxRewardType. Convert by name, because a cast would
// turn one currency into another.
enum class RewardType { None, Gold, Ruby, Ap };
enum class RewardStatus : std::uint8_t { None, InProcess, Complete, Closed };

struct RewardDto {
    RewardDto() = default;
    // Status starts as None and has to be set separately.
    RewardDto(RewardType type, int count) : Type(type), Count(count) {}

    RewardType Type{};
    RewardStatus Status{};
    int Count = 0;
    RECORD(Type, Status, Count)
};

// A reward whose type follows from its class, with the reason for the change added. Only the
// constructor that takes a lone count applies kOwnType: RubyRewardDto(5) has Type Ruby and Count
// 5, while the inherited two-argument constructor stores whichever type it is given.
template <RewardType kOwnType>
struct CurrencyRewardDto : RewardDto {
    using RewardDto::RewardDto;
    // Has to be declared, because the constructor below suppresses the implicit one. Type stays
    // None here, not kOwnType.
    CurrencyRewardDto() = default;
    explicit CurrencyRewardDto(int count) : RewardDto(kOwnType, count) {}

    // A plain int, so an enumerator of RUBY_LOG_TYPE needs a cast to be stored:
    // GET_RUBY_BY_REWARD_BOX becomes 1005. The default 0 matches none of them.
    int LogType = 0;
    DERIVED_RECORD(RewardDto, LogType)
};

using ApRewardDto = CurrencyRewardDto<RewardType::Ap>;
using GoldRewardDto = CurrencyRewardDto<RewardType::Gold>;
using RubyRewardDto = CurrencyRewardDto<RewardType::Ruby>;

}  // namespace Shared::Models::Rewards

namespace Shared::Models {

// The bonus boxes earned on a song.
struct RewardBox {
    int StageId = 0;
    std::vector<int> Ids;
    RECORD(StageId, Ids)
};

}  // namespace Shared::Models

namespace Shared::Models::Results {

struct RewardBoxResult {
    int Ap = 0;
    int Gold = 0;
    int Ruby = 0;
    std::string AdUid;
    RECORD(Ap, Gold, Ruby, AdUid)
};

}  // namespace Shared::Models::Results

namespace Shared::Models::Dto {

struct AdVerificationDto {
    // The device's advertising id.
    std::string adid;
    bool isTracking = false;
    RECORD(adid, isTracking)
};

struct AdvertisementDto {
    Rewards::ApRewardDto Ap;
    WalletDto Wallet;
    AdVerificationDto Advertisement;
    RECORD(Ap, Wallet, Advertisement)
};

struct PayingRubyDto {
    WalletDto Wallet;
    Rewards::ApRewardDto Ap;
    RECORD(Wallet, Ap)
};

}  // namespace Shared::Models::Dto
