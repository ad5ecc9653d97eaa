// The game server's records of songs and runs.
#pragma once

#include <cstdint>
#include <optional>

#include "base/record.h"
#include "base/time/date_time.h"
#include "data/server_records/account_records.h"

namespace Shared::Models::Dto {

enum class StageType_Server : std::uint8_t { NONE, NORMAL, SPECIAL };

// Unlike LocalMusicInfo in the save, this has no MaxSpeedUpStep, and its two flags are numbers
// instead of bools.
struct MusicDto {
    std::optional<base::DateTimeOffset> CreateAt;
    StageType_Server Type{};
    int MusicIndex = 0;
    int GetStar = 0;
    int GetCrown = 0;
    int MaxScore = 0;
    std::uint8_t IsLike = 0;
    std::uint8_t IsBonus = 0;
    int RemainAdCount = 0;
    RECORD(CreateAt, Type, MusicIndex, GetStar, GetCrown, MaxScore, IsLike, IsBonus, RemainAdCount)
};

// The amounts are 64-bit, while LocalPlayerInfoData keeps gold and rubies as int, so copying them
// into the save narrows them.
struct SepcialMusicWalletDto {
    int MusicIndex = 0;
    WalletDto Wallet;
    RECORD(MusicIndex, Wallet)
};

}  // namespace Shared::Models::Dto

namespace Shared::Models::Results {

enum class IngameContinuePlay { None, Succeed, NotEnoughRuby };

struct IngameContinuePlayResult {
    // Starts as None, so a record whose result was never filled in does not pass for Succeed.
    IngameContinuePlay Result{};
    int UsedRuby = 0;
    Dto::WalletDto Wallet;
    RECORD(Result, UsedRuby, Wallet)
};

}  // namespace Shared::Models::Results

namespace ServerShare::Dto::Models {

struct ResultDto {
    // Separate from the CreateAt inside Music; either can be absent without the other.
    std::optional<base::DateTimeOffset> CreateAt;
    Shared::Models::Dto::MusicDto Music;
    Shared::Models::Dto::WalletDto Wallet;
    RECORD(CreateAt, Music, Wallet)
};

}  // namespace ServerShare::Dto::Models
