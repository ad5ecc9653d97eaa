// The player's progress in the missions, the daily roulette and the attendance board among them.
#pragma once

#include <cstdint>
#include <vector>

#include "base/time/date_time.h"

namespace SW::GameData {

struct MissionInfoData {
    int Id = 0;
    std::int64_t PlayerUid = 0;
    // A value of MissionCategory.
    int Category = 0;
    int ProcessStep = 0;
    // A value of MissionStatus.
    int Status = 0;
    base::DateTimeOffset RewaredDt;

    void Init(int id, std::int64_t playerUid, int category, int processStep, int status,
              base::DateTimeOffset rewaredTime) {
        *this = {id, playerUid, category, processStep, status, rewaredTime};
    }
    bool IsCompleted() const;
    // The steps left of a daily mission; 0 for any other.
    int RemainCount() const;
};

struct MissionInfosData {
    std::vector<MissionInfoData> List;

    // The first record of the category, or null.
    MissionInfoData* FindByCategory(int category);
};

}  // namespace SW::GameData
