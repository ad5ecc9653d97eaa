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

// When, after the press, the moments of a turn from which its waits count are planned to come.
struct TurnMoments {
    // The stamp, from which the next cycle is counted once the day's last spin is used.
    base::TimeSpan stamp;
    // The end of the board reward's display, from which the cool-down of a spin but the day's first is counted.
    base::TimeSpan end;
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
    // the day's first, the cool-down, in one save, so that no kill can pay a spin twice. The waits are saved as
    // counted from the moments that `plan` gives for the draw. Then reports the spin and the stamp, and returns them;
    // nothing, having done nothing, when no spin is left.
    std::optional<RouletteDraw> RouletteTurn(const std::function<TurnMoments(const RouletteDraw&)>& plan);
    // The turn's stamp, and then the end of its display, have come. A wait whose moment came later than planned (the
    // game went to the background, a display ran long) is counted from now instead, and saved again.
    void TurnStamped();
    void TurnShown();
    // Schedules the notification that the attendance board has opened again, `wait` from now.
    static void RemindOfNextCycle(base::TimeSpan wait);

private:
    // Where the waits of the turn being shown were counted from, in universal time; none once it has come.
    struct PlannedWaits {
        std::optional<base::DateTime> cycle;
        std::optional<base::DateTime> coolDown;
    };

    struct Reward {
        MISSION minor;
        int rewardId;
    };

    // The mission of the category after the day's reset, or null, having said so, when it has nothing left to give.
    GameData::MissionInfoData* UsableMission(int category);
    Reward Spin(GameData::MissionInfoData& mission);
    Reward Stamp(GameData::MissionInfoData& mission);
    void SaveAndReport(std::initializer_list<Reward> rewards);

    PlannedWaits _plannedWaits;
};

}  // namespace SW
