// The commands of the daily roulette and of the attendance board that each spin stamps.
#pragma once

#include <functional>
#include <optional>

#include "base/time/date_time.h"
#include "data/commands/play_data_manager.h"
#include "data/records/mission_info.h"

namespace SW {

struct MissionCSVData;

// What a turn of the roulette won: the Index of the prize's attendance row and of the board's.
struct RouletteDraw {
    int prize = 0;
    int stamp = 0;
};

// A category is a value of MissionCategory. One that no mission has throws.
class MissionPlayData : public BasePlayData {
public:
    MissionPlayData() : BasePlayData(PlayData::Protocol::MAJOR::MISSION) {}

    // The mission's row, or null. Opens a new cycle of spins when the last is used up and the wait is over.
    const MissionCSVData* GetMissionInfo(int category);
    // Spins the roulette (DailyRewardRoulette) or stamps the board (DailyRewardLogin), grants the reward and saves.
    void MissionComplete(int category);
    // One turn of the roulette: the spin and the stamp that it earns, with both rewards, the spin used up and, after
    // the day's first, the cool-down, in one save, so that no kill can pay a spin twice. The cool-down, and the
    // next cycle once the last spin is used, begin when the turn has been shown: `lengthOf` the draw after now. Then
    // reports the spin and the stamp, and returns them; nothing, having done nothing, when no spin is left.
    std::optional<RouletteDraw> RouletteTurn(const std::function<base::TimeSpan(const RouletteDraw&)>& lengthOf);
    // Schedules the notification that the attendance board has opened again, `wait` from now.
    static void RemindOfNextCycle(base::TimeSpan wait);

private:
    struct Reward {
        MISSION minor;
        int rewardId;
    };

    // The mission of the category after the day's reset, or null, having said so, when it has nothing left to give.
    GameData::MissionInfoData* UsableMission(int category);
    Reward Spin(GameData::MissionInfoData& mission);
    Reward Stamp(GameData::MissionInfoData& mission);
    void SaveAndReport(std::initializer_list<Reward> rewards);
};

}  // namespace SW
