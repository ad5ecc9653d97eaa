// The game server's records of an account, its player and its wallet. Member names are the wire format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"

namespace Shared {

// None, the publisher's portal, the social network, the platform's game services.
enum class Provider { NN, TR, FB, GS = 4 };

}  // namespace Shared

namespace Shared::Models::Dto {

struct AccountDto {
    std::string Id;
    std::int64_t Uid = 0;
    Shared::Provider Provider{};
    RECORD(Id, Uid, Provider)
};

struct PlayerDto {
    std::int64_t Uid = 0;
    Provider Providers{};
    std::string NickName;
    std::uint8_t FbFirstLoginStep = 0;
    std::uint8_t IsCompletedTutorial = 0;
    std::uint8_t IsFirstLogin = 0;
    std::uint8_t IsFirstPurchase = 0;
    int Level = 0;
    std::int64_t Exp = 0;
    int Ap = 0;
    // A date and time with its offset.
    std::string ApLastUpdate;
    RECORD(Uid, Providers, NickName, FbFirstLoginStep, IsCompletedTutorial, IsFirstLogin, IsFirstPurchase, Level, Exp,
           Ap, ApLastUpdate)
};

struct TokenDto {
    std::int64_t PlayUid = 0;
    Provider Providers{};
    std::string AccesToken;
    std::string RefreshToken;
    // Packed, as by base::DateTime::ToBinary.
    std::int64_t ExpirationTime = 0;
    RECORD(PlayUid, Providers, AccesToken, RefreshToken, ExpirationTime)
};

struct WalletDto {
    std::int64_t RealGold = 0;
    std::int64_t EventGold = 0;
    std::int64_t RealRuby = 0;
    std::int64_t EventRuby = 0;
    RECORD(RealGold, EventGold, RealRuby, EventRuby)
};

struct SynchronizedUserDataTraceLogDto {
    std::int64_t PlayerUid = 0;
    int UserLev = 0;
    std::string FbId;
    std::int64_t RealRuby = 0;
    std::int64_t RealGold = 0;
    std::int64_t Ap = 0;
    std::vector<int> SpecialMusics;
    RECORD(PlayerUid, UserLev, FbId, RealRuby, RealGold, Ap, SpecialMusics)
};

}  // namespace Shared::Models::Dto

namespace Shared::Models {

struct AccountPlayerDto {
    Dto::AccountDto AccountDto;
    Dto::PlayerDto PlayerDto;
    RECORD(AccountDto, PlayerDto)
};

}  // namespace Shared::Models

namespace Shared::Models::Results {

struct MemberInfoSummary {
    Dto::AccountDto Account;
    Dto::WalletDto Wallet;
    int UserLevel = 0;
    double TotalCrown = 0;
    double TotalStar = 0;
    RECORD(Account, Wallet, UserLevel, TotalCrown, TotalStar)
};

struct ConflictMemeberResult {
    std::vector<MemberInfoSummary> Data;
    RECORD(Data)
};

}  // namespace Shared::Models::Results
