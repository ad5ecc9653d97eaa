// The root of the save file, and its missions. Member names, and their order, are the file format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/save/local_player_info_data.h"
#include "data/versioning/serializable_version.h"

namespace SW {

struct LocalBaseMissionInfo {
    int Index = 0;
    std::int64_t PlayerUid = 0;
    int ProcessStep = 0;
    int Category = 0;
    int Status = 0;
    // ISO 8601 with an offset. A text that does not parse loads as "never".
    std::string RewaredTime;
    RECORD(Index, PlayerUid, ProcessStep, Category, Status, RewaredTime)

    void DefaultData();
};

struct LocalMissionInfo {
    std::vector<LocalBaseMissionInfo> _missionInfos;
    RECORD(_missionInfos)

    void SaveDataUpdate();
    void LoadDataUpdate() const;
    // Adds the default mission of every category that has none.
    void DefaultData();
    void Save() { SaveDataUpdate(); }
    void Load() const { LoadDataUpdate(); }
};

class LocalGameData final : public Ninebark::Utility::Versioning::IProtocolVersion {
public:
    LocalGameData() = default;
    explicit LocalGameData(ProtocolVersion version) { SetCurrentVersion(version); }

    static std::vector<Ninebark::Utility::Versioning::SerializableVersionAttribute> VersionDeclarations() {
        return {{0, 1, "Version기능추가"}};
    }

    // A new tree has none, and is written as 00.00.
    std::optional<ProtocolVersion> CurrentVersion() const override;
    void SetCurrentVersion(ProtocolVersion version);
    // Of a tree that holds none, a new player's record.
    const LocalPlayerInfoData& GetPlayerInfoData() const;
    LocalMissionInfo& MissionInfoes() { return _missionInfo; }

    // From and to the live player and missions. The id and the friends are only carried along.
    void Save();
    void Load();
    void DefaultData();

    RECORD(_currentProtocolVersion, _tarneId, _playerInfoData, _friendInfoData, _missionInfo)
    // Throws std::out_of_range for a missing player, before anything of the tree can reach the live state, and brings
    // the player's numbers and times into range.
    void AfterRead();

private:
    ProtocolVersion _currentProtocolVersion;
    bool _hasVersion = false;
    std::string _tarneId;
    // Missing only from a tree that was read without one, or that is not filled yet.
    std::optional<LocalPlayerInfoData> _playerInfoData;
    LocalFriendInfoData _friendInfoData;
    LocalMissionInfo _missionInfo;
};

}  // namespace SW
