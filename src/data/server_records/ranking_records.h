// The game server's records of friends and rankings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace Shared::Models::Dto {

struct FriendDto {
    std::string Id;
    int UserLev = 0;
    // Empty is distinct from 0, so test for a value before using it as a key.
    std::optional<std::int64_t> PlayerUid;
    std::string FbName;
    RECORD(Id, UserLev, PlayerUid, FbName)
};

struct LeaderboardDto {
    int StageId = 0;
    std::int64_t Rank = 0;
    RECORD(StageId, Rank)
};

struct RankDto {
    std::int64_t Rank = 0;
    std::int64_t PlayerUid = 0;
    // Of the social account.
    std::string FbId;
    std::string FbName;
    RECORD(Rank, PlayerUid, FbId, FbName)
};

struct RankByCrownDto : RankDto {
    double Crown = 0;
    double Star = 0;
    int UserLev = 0;
    DERIVED_RECORD(RankDto, Crown, Star, UserLev)
};

// Star precedes Crown here, the reverse of RankByCrownDto. Both are doubles, so mixing up the
// order when filling them by position would go unnoticed by the compiler.
struct RankByScoreDto : RankDto {
    double Star = 0;
    double Crown = 0;
    double Score = 0;
    DERIVED_RECORD(RankDto, Star, Crown, Score)
};

struct RankWithCrownDto : RankDto {
    // Held by each row, so rows of different stages can share a list; ListRankByCrownDto instead
    // names the stage once for all its rows.
    int StageId = 0;
    double Crown = 0;
    double Star = 0;
    double Score = 0;
    DERIVED_RECORD(RankDto, StageId, Crown, Star, Score)
};

struct RankWithStageDto : RankDto {
    int StageId = 0;
    double Score = 0;
    DERIVED_RECORD(RankDto, StageId, Score)
};

struct ListRankByCrownDto {
    int StageId = 0;
    // The rows are the score kind, which carries Score but no UserLev, despite the name of the
    // list.
    std::vector<RankByScoreDto> Data;
    RECORD(StageId, Data)
};

}  // namespace Shared::Models::Dto
