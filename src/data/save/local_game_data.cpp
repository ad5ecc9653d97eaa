/*
 * Moves the player and the missions between the live state in DataManager and the tree that is
 * written to the save file. Save copies live values into the tree and Load copies them back.
 * DefaultData fills only the tree, so its values reach the live state with a later Load. After
 * reading a file, AfterRead has to run before Load.
 */
#include "data/save/local_game_data.h"

#include <algorithm>
#include <stdexcept>

#include "data/player/data_manager.h"
#include "data/server_records/mission_records.h"

namespace SW {

void LocalBaseMissionInfo::DefaultData() {
    *this = {.PlayerUid = -1, .RewaredTime = base::DateTimeOffset::MinValue().ToString()};
}

void LocalMissionInfo::SaveDataUpdate() {
    _missionInfos.clear();
    for (const GameData::MissionInfoData& mission : DataManager::MissionsInfo().List) {
        // The stored record has ProcessStep before Category and the live one the reverse. Both are
        // int, so a mixed-up order would still compile.
        _missionInfos.push_back({mission.Id, mission.PlayerUid, mission.ProcessStep, mission.Category, mission.Status,
                                 mission.RewaredDt.ToString()});
    }
}

void LocalMissionInfo::LoadDataUpdate() const {
    auto& missions = DataManager::MissionsInfo().List;
    missions.clear();
    for (const LocalBaseMissionInfo& stored : _missionInfos) {
        const auto rewarded = base::DateTimeOffset::TryParse(stored.RewaredTime);
        missions.push_back({stored.Index, stored.PlayerUid, stored.Category, stored.ProcessStep, stored.Status,
                            rewarded.value_or(base::DateTimeOffset::MinValue())});
    }
}

void LocalMissionInfo::DefaultData() {
    using enum Shared::Models::Dto::MissionCategory;
    for (const auto kind : {InviteFriends, WatchAdReward, DailyRewardRoulette, DailyRewardLogin}) {
        const int category = static_cast<int>(kind);
        // A mission already present keeps its progress, which makes repeated calls harmless.
        if (std::ranges::count(_missionInfos, category, &LocalBaseMissionInfo::Category) > 0) continue;
        // The category serves as the index too. The user id comes from the live player, not from
        // the stored one.
        _missionInfos.push_back({.Index = category,
                                 .PlayerUid = DataManager::PlayerInfo().UserID,
                                 .Category = category,
                                 .Status = static_cast<int>(Shared::Models::Dto::MissionStatus::InProgress),
                                 .RewaredTime = base::DateTimeOffset::MinValue().ToString()});
    }
}

std::optional<ProtocolVersion> LocalGameData::CurrentVersion() const {
    return _hasVersion ? std::optional(_currentProtocolVersion) : std::nullopt;
}

void LocalGameData::SetCurrentVersion(ProtocolVersion version) {
    _currentProtocolVersion = version;
    _hasVersion = true;
}

const LocalPlayerInfoData& LocalGameData::GetPlayerInfoData() const {
    // Static, so that the returned reference outlives the call.
    static const LocalPlayerInfoData kNone;
    return _playerInfoData ? *_playerInfoData : kNone;
}

void LocalGameData::Save() {
    // An empty record is enough here, as SaveDataUpdate fills it next.
    if (!_playerInfoData) _playerInfoData.emplace();
    _playerInfoData->SaveDataUpdate();
    _missionInfo.Save();
}

void LocalGameData::Load() {
    // Here the defaults are needed, since the record is about to overwrite the live player.
    if (!_playerInfoData) _playerInfoData.emplace().DefaultData();
    _playerInfoData->LoadDataUpdate();
    _missionInfo.Load();
}

void LocalGameData::DefaultData() {
    // An existing player record is discarded, whereas the missions are only completed.
    _playerInfoData.emplace().DefaultData();
    _missionInfo.DefaultData();
}

void LocalGameData::AfterRead() {
    if (!_playerInfoData) throw std::out_of_range("the save holds no player");
    // The flag is not among the recorded members, so without this a tree just read would report no
    // version.
    _hasVersion = true;
    _playerInfoData->BringIntoRange();
}

}  // namespace SW
