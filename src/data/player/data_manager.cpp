/*
 * Merges the server's copy of the player into the live one and keeps the stage list's scroll
 * position. SyncDataProc chooses between adopting the server's record and merging it part by part,
 * where each part has its own rule for which side wins.
 */
#include "data/player/data_manager.h"

#include <tuple>

#include "data/save/off_line_data_manager.h"
#include "engine/application.h"
#include "frame/logging/common_debug.h"

namespace SW {
namespace {

constexpr const char* kStageScrollKey = "SP_Music_Stage";

}  // namespace

void DataManager::SaveScrollPos() const {
    engine::application::Preferences().SetFloat(kStageScrollKey, MusicScrollPos[SP_Music_Stage]);
}

void DataManager::LoadScrollPos() {
    float& position = MusicScrollPos[SP_Music_Stage];
    // The present position is the fallback, so a missing key leaves it unchanged.
    position = engine::application::Preferences().GetFloat(kStageScrollKey, position);
}

void DataManager::DeleteAllScrollPosData() {
    engine::application::Preferences().Clear();
    Init();
}

void DataManager::SyncDataProc(bool isNew) {
    if (isNew) {
        // This shares the pointer and copies no record: afterwards PlayerInfo and PlayerInfo_Sync
        // give the same object.
        _playerInfo = _playerInfoSync;
    } else if (_playerInfo->UserID == _playerInfoSync->UserID) {
        SyncPlayerData();
        SyncWalletData();
        SyncMusicData();
    } else {
        CommonDebug::Logf("SyncData Proc_1 Local Sn: {0}, Server Sn: {1}", _playerInfo->UserID,
                          _playerInfoSync->UserID);
        _playerInfo = _playerInfoSync;
        CommonDebug::Logf("SyncData Proc_2 Local Sn: {0}, Server Sn: {1}", _playerInfo->UserID,
                          _playerInfoSync->UserID);
    }
    // Runs after either path, so the save holds the outcome.
    OffLineDataManager::Instance().SaveGameData();
}

void DataManager::SyncPlayerData() {
    GameData::PlayerInfoData& local = *_playerInfo;
    const GameData::PlayerInfoData& server = *_playerInfoSync;
    // Compares the level first and Exp only when levels tie: level 5 with 10 Exp beats level 4
    // with 900. On a full tie the local values stay.
    if (std::tie(server.Level, server.Exp) <= std::tie(local.Level, local.Exp)) return;
    local.IsFirstPurchase = server.IsFirstPurchase;
    local.UserID = server.UserID;
    local.Level = server.Level;
    local.Exp = server.Exp;
    local.Ap = server.Ap;
    local.IsGetFBLoginReward = server.IsGetFBLoginReward;
    local.IsFirstLogin = server.IsFirstLogin;
}

// The server rules the rubies; the gold is the device's own.
void DataManager::SyncWalletData() {
    // No comparison here: a lower count from the server wins too.
    _playerInfo->EventRuby = _playerInfoSync->EventRuby;
    _playerInfo->RealRuby = _playerInfoSync->RealRuby;
}

void DataManager::SyncMusicData() {
    // Only the number of songs decides. With 12 against 10 the server's lists replace both local
    // ones whole; with 10 against 10 the local ones stay, whatever the scores.
    if (_playerInfoSync->MusicInfo.MusicInfoList.size() <= _playerInfo->MusicInfo.MusicInfoList.size()) return;
    _playerInfo->MusicInfo = _playerInfoSync->MusicInfo;
    _playerInfo->SpecialMusicInfo = _playerInfoSync->SpecialMusicInfo;
}

}  // namespace SW
