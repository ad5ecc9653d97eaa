// Holds the live state of the player for the whole run, and the scroll positions of the song lists.
#pragma once

#include <array>
#include <memory>

#include "data/player/player_info_data.h"
#include "data/records/mission_info.h"
#include "data/records/ranking_info.h"
#include "data/records/server_reply_info.h"
#include "engine/core/globals.h"

namespace SW {

enum ScrollPos { SP_Music_Stage, SP_Music_Special, SP_Music_Like, SP_Scroll_Max };

class DataManager {
public:
    static DataManager& Instance() { return engine::Global<DataManager>(); }

    // SyncDataProc may replace the record, so do not keep the reference.
    static GameData::PlayerInfoData& PlayerInfo() { return *Instance()._playerInfo; }
    // What the game server's replies say of the player.
    static GameData::PlayerInfoData& PlayerInfo_Sync() { return *Instance()._playerInfoSync; }
    static GameData::FriendInfoData& FriendInfo() { return Instance()._friendInfo; }
    static GameData::RankingInfoData& RankingInfo() { return Instance()._rankingInfo; }
    static ConflictInfoData& ConflictInfo() { return Instance()._conflictInfo; }
    // The mission of the global ranking's reward button. Unlike MissionsInfo it is not saved.
    static GameData::MissionInfoData& MissionInfo() { return Instance()._missionInfo; }
    static RewardBoxInfoData& BonusBoxInfo() { return Instance()._bonusBoxInfo; }
    static GameData::MissionInfosData& MissionsInfo() { return Instance()._missionsInfo; }

    // By ScrollPos; 0 is the bottom and 1 the top. Only the stage list's survives a restart.
    std::array<float, SP_Scroll_Max> MusicScrollPos{1, 1, 1};

    void Init() { MusicScrollPos.fill(1); }
    void Clear() {}
    void SaveScrollPos() const;
    void LoadScrollPos();
    // Empties the whole preference store, options included.
    void DeleteAllScrollPosData();

    // Merges the server's copy into the live record, or adopts it for a new or different user, and saves.
    void SyncDataProc(bool isNew);
    void SyncPlayerData();
    void SyncWalletData();
    void SyncMusicData();

    // Each gives whether a request was handed to the game-server client.
    bool SendPlayerSyncData();
    bool SendMusicSyncData();
    bool SendWalletSyncData();

private:
    std::shared_ptr<GameData::PlayerInfoData> _playerInfo = std::make_shared<GameData::PlayerInfoData>();
    std::shared_ptr<GameData::PlayerInfoData> _playerInfoSync = std::make_shared<GameData::PlayerInfoData>();
    GameData::FriendInfoData _friendInfo;
    GameData::RankingInfoData _rankingInfo;
    ConflictInfoData _conflictInfo;
    GameData::MissionInfoData _missionInfo;
    RewardBoxInfoData _bonusBoxInfo;
    GameData::MissionInfosData _missionsInfo;
};

}  // namespace SW
