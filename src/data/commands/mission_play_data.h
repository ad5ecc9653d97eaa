// The commands of the daily roulette and of the attendance board that each spin stamps.
#pragma once

#include "base/time/date_time.h"
#include "data/commands/play_data_manager.h"
#include "data/records/mission_info.h"

namespace SW {

struct MissionCSVData;

// A category is a value of MissionCategory. One that no mission has throws.
class MissionPlayData : public BasePlayData {
public:
    MissionPlayData() : BasePlayData(PlayData::Protocol::MAJOR::MISSION) {}

    // The mission's row, or null. Opens a new cycle of spins when the last is used up and the wait is over.
    const MissionCSVData* GetMissionInfo(int category);
    // Spins the roulette (DailyRewardRoulette) or stamps the board (DailyRewardLogin), grants the reward and saves.
    void MissionComplete(int category);
    // Schedules the notification that the attendance board has opened again.
    static void RemindOfNextCycle(base::TimeSpan wait);

private:
    void Spin(const GameData::MissionInfoData& mission);
    void Stamp(GameData::MissionInfoData& mission);
    void SaveAndReport(MISSION minor, int rewardId);
};

}  // namespace SW
