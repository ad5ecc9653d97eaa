/*
 * Runs the daily missions: a roulette spin and a stamp on the login board, taken singly through
 * MissionComplete or together through RouletteTurn. UsableMission first refreshes the cycle and
 * checks that a use is left, then Spin and Stamp grant their rewards in memory, and SaveAndReport
 * saves once before the listeners hear of them. RouletteTurn counts its waits from moments later
 * in the turn's presentation and remembers them in _plannedWaits. TurnStamped and TurnShown then
 * restart a wait whose planned moment had already passed.
 */
#include "data/commands/mission_play_data.h"

#include <stdexcept>
#include <utility>

#include "base/text/format.h"
#include "data/commands/attendence_utility.h"
#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/row_lookups.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/core/service.h"
#include "frame/notices/notices.h"
#include "services/notifications/notification_manager.h"

namespace SW {
namespace {

using Shared::Models::Dto::MissionCategory;

constexpr int kDefaultResetHours = 6;

// Gives a reference so that callers need no null test. If the category is still absent after the
// stored missions are reset to their defaults and reloaded, it throws.
GameData::MissionInfoData& FindOrRestoreMission(int category) {
    if (auto* mission = DataManager::MissionsInfo().FindByCategory(category)) return *mission;

    LocalMissionInfo& stored = OffLineDataManager::Instance().PlayGameData.MissionInfoes();
    stored.Save();
    stored.DefaultData();
    stored.Load();
    OffLineDataManager::Instance().SaveGameData();
    if (auto* mission = DataManager::MissionsInfo().FindByCategory(category)) return *mission;
    throw std::runtime_error("Mission is null");
}

void GrantReward(const Shared::Models::Results::MissionCompleteResult& result) {
    for (const auto& [currency, count] : {std::pair{Currency::Ap, result.Ap.Count},
                                          {Currency::Gold, result.Gold.Count},
                                          {Currency::Ruby, result.Ruby.Count}}) {
        // A reward the drawn row did not set has no positive count and is skipped, so the wallet
        // and the log see just what was won.
        if (count <= 0) continue;
        DataManager::PlayerInfo().ChangeWallet(currency, count);
        CommonDebug::Logf("add {0} +{1}", base::EnumName(currency), count);
    }
}

// The next cycle opens ROULETTET_RESET_HOUR hours after `delay` from now.
void CloseCycle(base::TimeSpan delay) {
    const int hours = SWUtility::KeyValueInfoUtility::GetValue<int>("ROULETTET_RESET_HOUR");
    // A setting of 0 or less falls back to 6 hours: with a delay of 4 seconds the wait is then 6
    // hours and 4 seconds.
    const auto wait = delay + base::TimeSpan::FromHours(hours > 0 ? hours : kDefaultResetHours);
    DataManager::PlayerInfo().SetNextAttendenceUseTime((base::DateTime::UtcNow() + wait).ToLocalTime());

    // Uses the same wait as the stored time, so the reminder falls due when the next cycle opens.
    MissionPlayData::RemindOfNextCycle(wait);
}

// False without a planned moment, so a turn that set no wait has nothing to restart.
bool CameLate(std::optional<base::DateTime> planned) {
    return planned && base::DateTime::UtcNow() > *planned;
}

}  // namespace

const MissionCSVData* MissionPlayData::GetMissionInfo(int category) {
    GameData::MissionInfoData& mission = FindOrRestoreMission(category);
    const MissionCSVData* row = SWUtility::MissionInfoUtility::GetMissionCSVData(mission.Id);
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    // A new cycle begins when no use is valid any more and the wait for the next one has run out.
    if (!player.IsValidAttendenceUse() && player.NextAttendenceUseRemaindTime() == base::TimeSpan()) {
        CommonDebug::Logf("미션초기화!! missionIndex:{0}", mission.Id);
        // The row supplies the number of uses, so without it nothing is reset and the caller gets
        // null.
        if (row) {
            mission.ProcessStep = 0;
            player.SetAttendenceUseCount(row->MaxCount);
            // Setting both times to the present leaves no wait from the old cycle in front of the
            // new one.
            player.SetNextAttendenceUseTime(base::DateTime::Now());
            player.SetNextRouletUseTime(base::DateTime::Now());
        }
    }
    PlayDataResultProcess(MISSION::GET_MISSION);
    return row;
}

GameData::MissionInfoData* MissionPlayData::UsableMission(int category) {
    // Must come before RemainCount is read, since it may open a new cycle and put ProcessStep back
    // to 0.
    GetMissionInfo(category);
    GameData::MissionInfoData& mission = FindOrRestoreMission(category);
    if (const int remaining = mission.RemainCount(); remaining <= 0) {
        engine::Service<NoticeBoard>().ConfirmCancel(base::Format("mission RemainCount {0}", remaining), {});
        return nullptr;
    }
    return &mission;
}

void MissionPlayData::MissionComplete(int category) {
    CommonDebug::Logf("MissionComplete Start {0}", category);
    const auto kind = static_cast<MissionCategory>(category);
    if (kind == MissionCategory::DailyRewardRoulette || kind == MissionCategory::DailyRewardLogin) {
        GameData::MissionInfoData* mission = UsableMission(category);
        if (!mission) return;
        const Reward reward = kind == MissionCategory::DailyRewardRoulette ? Spin(*mission) : Stamp(*mission);
        // Done before SaveAndReport so that the next opening time is in the same save as the last
        // stamp.
        if (kind == MissionCategory::DailyRewardLogin && mission->RemainCount() <= 0) CloseCycle({});
        SaveAndReport({reward});
    } else {
        GetMissionInfo(category);
    }
    // GetMissionInfo reported the mission before the reward; this report lets listeners read the
    // state after it.
    PlayDataResultProcess(MISSION::GET_MISSION);
}

std::optional<RouletteDraw> MissionPlayData::RouletteTurn(const std::function<TurnMoments(const RouletteDraw&)>& plan) {
    CommonDebug::Log("RouletteTurn Start");
    // Both missions are checked before either is used, so a turn that cannot be stamped does not
    // grant a spin either.
    GameData::MissionInfoData* spin = UsableMission(static_cast<int>(MissionCategory::DailyRewardRoulette));
    GameData::MissionInfoData* stamp =
        spin ? UsableMission(static_cast<int>(MissionCategory::DailyRewardLogin)) : nullptr;
    if (!stamp) return std::nullopt;

    const Reward prize = Spin(*spin);
    const Reward board = Stamp(*stamp);
    const RouletteDraw draw{prize.rewardId, board.rewardId};
    // The rewards are already in the wallet here; `plan` gets their ids and answers how far from
    // now the stamp and the end of the turn will be.
    const TurnMoments moments = plan(draw);
    const base::DateTime now = base::DateTime::UtcNow();
    // Drops waits left by an earlier turn, which TurnStamped or TurnShown could otherwise take for
    // this one's.
    _plannedWaits = {};
    if (stamp->RemainCount() <= 0) {
        CloseCycle(moments.stamp);
        _plannedWaits.cycle = now + moments.stamp;
    }
    // Stamp has just set AttendenceUseCount to the uses left. With a limit of 3 and 3 uses at the
    // start, the first turn leaves 2, and 2 < 2 fails; the second leaves 1 and starts the
    // cool-down.
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    // No cool-down follows the day's first spin.
    if (player.AttendenceUseCount < SWUtility::KeyValueInfoUtility::GetValue<int>("ROULETTET_DAYLIMIT_COUNT") - 1) {
        player.InitNextRouletUseTime(moments.end);
        _plannedWaits.coolDown = now + moments.end;
    }
    SaveAndReport({prize, board});
    PlayDataResultProcess(MISSION::GET_MISSION);
    return draw;
}

void MissionPlayData::TurnStamped() {
    // The exchange clears the plan, so a second call does nothing. If the stamp was planned for 4
    // seconds in but shown after 9, the cycle's wait and reminder start again from the later
    // moment.
    if (!CameLate(std::exchange(_plannedWaits.cycle, std::nullopt))) return;
    CloseCycle({});
    OffLineDataManager::Instance().SaveGameData();
}

void MissionPlayData::TurnShown() {
    // Same rule for the cool-down: a turn that ended by its planned moment keeps the wait already
    // saved.
    if (!CameLate(std::exchange(_plannedWaits.coolDown, std::nullopt))) return;
    DataManager::PlayerInfo().InitNextRouletUseTime();
    OffLineDataManager::Instance().SaveGameData();
}

void MissionPlayData::RemindOfNextCycle(base::TimeSpan wait) {
    const Ref<NotificationManager> notifications = NotificationManager::Instance();
    // Without a notification manager there is no reminder, but CloseCycle has already set the
    // opening time.
    if (!notifications) return;
    using SWUtility::LanguageUtility::GetDescription;
    notifications->RegistLocalNotification(base::EnumName(NotificationCategory::AttandecneReward),
                                           GetDescription("PUSH_SOFTLAUNCHING_TITLE"),
                                           GetDescription("PUSH_ROULETTE_MSG"), wait.TotalSeconds(), /*repeats=*/false);
}

// Leaves ProcessStep alone, so a spin by itself does not move the board on; Stamp does that.
MissionPlayData::Reward MissionPlayData::Spin(GameData::MissionInfoData& mission) {
    mission.RewaredDt = base::DateTimeOffset::Now();
    const auto result = SWUtility::AttendenceUtility::GenerateRewardCompleteDailyRoulette(mission);
    GrantReward(result);
    return {MISSION::ROULET_MISSON_COMPLETE, result.RewardId};
}

MissionPlayData::Reward MissionPlayData::Stamp(GameData::MissionInfoData& mission) {
    mission.RewaredDt = base::DateTimeOffset::Now();
    // Drawn before ProcessStep goes up, because the step picks the board row: at step 0 the player
    // gets the first row, and the next stamp the second.
    const auto result = SWUtility::AttendenceUtility::GenerateRewardCompleteDailyLogin(mission);
    ++mission.ProcessStep;
    GrantReward(result);
    // Read after the increment, so the player's count already takes this stamp into account.
    DataManager::PlayerInfo().SetAttendenceUseCount(mission.RemainCount());
    return {MISSION::ATTANDENCE_MISSON_COMPLETE, result.RewardId};
}

void MissionPlayData::SaveAndReport(std::initializer_list<Reward> rewards) {
    // One save covers the rewards and any waits set before the call, and it comes ahead of the
    // listeners' callbacks. Each reward then sends its id followed by its result, in the order
    // given.
    OffLineDataManager::Instance().SaveGameData();
    for (const auto& [minor, rewardId] : rewards) {
        SendParameterCallback(minor, rewardId);
        PlayDataResultProcess(minor);
    }
}

}  // namespace SW
