// The rows of the tables that say what a player earns: levels, boxes, attendance, missions and achievements.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "data/csv/csv_column.h"

namespace SW {

enum class AttendanceFormat { None, Roulette, Attendance };
enum class AttendanceRewardType { None, Ap, Gold, Ruby };
enum class BonusBoxType { Normal };
enum class BonusBoxRewardType { Ap, Gold, Ruby };
enum class AchievementType { None, Star, Crown };

struct PlayerLevelCSVData {
    int Level = 0;
    // Needed to leave this level.
    int NextLevelUpExp = 0;
    int MaxAp = 0;
    int RewardAp = 0;
    int RewardCoin = 0;
    RECORD(Level, NextLevelUpExp, MaxAp, RewardAp, RewardCoin)
};

struct BonusBoxCSVData {
    int Index = 0;
    BonusBoxType BoxType{};
    // The Index of each of its BonusBoxRewardCSVData rows.
    std::vector<int> RewardList;

    void Members(auto& visit) {
        visit("Index", Index);
        visit("Type", BoxType);
        visit("BonusBoxRewardList", RewardList);
    }
};

struct BonusBoxRewardCSVData {
    int Index = 0;
    BonusBoxRewardType RewardType{};
    // When it is 0 or less, the amount is drawn from Min to Max, both included.
    int Value = 0;
    int Min = 0;
    int Max = 0;
    RECORD(Index, RewardType, Value, Min, Max)
};

struct LuckyBoxRewardCSVData {
    int Index = 0;
    int RewardAP = 0;
    int RewardGold = 0;
    int RewardRuby = 0;
    RECORD(Index, RewardAP, RewardGold, RewardRuby)
};

// A slot of the roulette, or a stamp of the attendance board.
struct AttendanceInfoCSVData {
    int Index = 0;
    AttendanceFormat rewardFormat{};
    AttendanceRewardType rewardType{};
    int rewardValue = 0;
    // Bounds of the wheel's spin time, in seconds.
    float rouletRotationDelayMin = 0;
    float rouletRotationDelayMax = 0;
    // The slot's weight, in units of 1/100000.
    int RouletRate = 0;
    float RouletMinDegree = 0;
    float RouletMaxDegree = 0;

    void Members(auto& visit) {
        visit("Index", Index);
        visit("RewardFormat", rewardFormat, SWUtility::kByNumber);
        visit("RewardType", rewardType, SWUtility::kByNumber);
        visit("RewardValue", rewardValue);
        visit("RouletRotationDelayMin", rouletRotationDelayMin);
        visit("RouletRotationDelayMax", rouletRotationDelayMax);
        visit("RouletRate", RouletRate);
        visit("RouletMinDegree", RouletMinDegree);
        visit("RouletMaxDegree", RouletMaxDegree);
    }
};

struct MissionCSVData {
    int Index = 0;
    bool Use = false;
    bool IsDailyInit = false;
    bool IsLoop = false;
    int LoopingSectionMin = 0;
    // The mission's steps.
    int MaxCount = 0;
    int Category = 0;
    // What each step asks for.
    int ConditionCount = 0;
    int EffectType = 0;
    int EffectValue = 0;
    std::string Explain;
    RECORD(Index, Use, IsDailyInit, IsLoop, LoopingSectionMin, MaxCount, Category, ConditionCount, EffectType,
           EffectValue, Explain)
};

// An achievement.
struct GameServiceInfoCSVData {
    int Index = 0;
    std::string GlobalID;
    SW::AchievementType AchievementType{};
    // The total of stars or crowns that completes it.
    int NumberofSteps = 0;

    void Members(auto& visit) {
        visit("Index", Index);
        visit("GlobalID", GlobalID);
        visit("AchievementType", AchievementType, SWUtility::kByNumber);
        visit("NumberofSteps", NumberofSteps);
    }
};

}  // namespace SW
