/*
 * Compares the device's save with the cloud's copy and carries out the player's choice between
 * them. OpenPop subscribes to the store's two events and fills both columns. An upload only asks
 * the store to synchronise; its outcome arrives later through the events, and three flags carry
 * the state from the request to that reply. A download replaces the device's save and leaves for
 * the title scene. Both Close and DownLoad unsubscribe through StopListening.
 */
#include "lobby/cloud/data_sync_pop.h"

#include "data/cloud/cloud_data_manager.h"
#include "data/commands/lobby_play_data.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/core/service.h"
#include "frame/boot/game_manager.h"
#include "frame/boot/login_manager.h"
#include "ui/message/instance_message_utility.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/fade_in_out.h"
#include "ui/overlay/loading_block_utility.h"

namespace SW {
namespace {

using SWUtility::LanguageUtility::GetDescription;
using SWUtility::MessageBoxUtility::MessageBoxConfirm;
using SWUtility::MessageBoxUtility::MessageBoxConfirmCancel;

// Handed to the loading block of an upload as its limit; an event from the store ends the block
// sooner.
constexpr float kUploadTimeoutSeconds = 30;

// Both columns pass through here, so the level is written alike on each side: level 12 reads
// "Lv.12".
void ShowSave(const SaveColumn& column, const SaveSummary& save) {
    column.Show(save, "Lv.{0}");
}

std::optional<LocalGameData> LoadCloudCopy() {
    return CloudDataManager::Instance()->LoadData<LocalGameData>();
}

std::string LocalPlayerId() {
    return engine::Service<sdk::GameServices>().LocalPlayer().id;
}

// Stamps the save with the signed-in player's id before writing it, which lets Init notice another
// account later. With nobody signed in nothing is written and the earlier stamp stays.
void SaveUnderLocalPlayer() {
    if (LocalPlayerId().empty()) return;
    DataManager::PlayerInfo().StoreAccount = LocalPlayerId();
    OffLineDataManager::Instance().SaveGameData();
}

void MarkBackedUp() {
    OffLineDataManager::Instance().IsChangeData = false;
    PlayDataManager::Lobby().ChangeOffLineData(false);
}

void StoreAutoSave(bool on) {
    OptionDataManager::Instance().SetAutoSave(on);
    OptionDataManager::Instance().SaveOptionData();
    PlayDataManager::Lobby().UpdataDataSyncOption();
}

}  // namespace

void DataSyncPop::OpenPop() {
    // A second call while shown would add the handlers again, and Init would reset the flags of a
    // running upload.
    if (IsShown()) return;
    sdk::CloudStore& store = engine::Service<sdk::CloudStore>();
    store.savedDataChanged.Add(BIND(this, DataSyncPop::OnSavedDataChange));
    store.synchroniseComplete.Add(BIND(this, DataSyncPop::OnSynchronizeComplete));
    Init();
    Show();
}

void DataSyncPop::Close() {
    StopListening();
    Hide();
}

void DataSyncPop::StopListening() {
    sdk::CloudStore& store = engine::Service<sdk::CloudStore>();
    store.savedDataChanged.Remove(BIND(this, DataSyncPop::OnSavedDataChange));
    store.synchroniseComplete.Remove(BIND(this, DataSyncPop::OnSynchronizeComplete));
    OptionDataManager::Instance().SaveOptionData();
}

void DataSyncPop::Init() {
    // The next success counts as the first again, and as no upload, so it refreshes the cloud
    // column without a toast.
    _oneTimesyncSuccessMsg = _isUpLoadSync = false;
    ReloadCloudCopy();
    ShowDeviceSave();
    _autoSaveToggle->Show(OptionDataManager::Instance().AutoSave());

    // An empty id on either side does not count as a change of account. A real change is only
    // logged, and the popup opens all the same.
    const std::string stored = DataManager::PlayerInfo().StoreAccount, current = LocalPlayerId();
    if (!_cloudSaveData) {
        engine::Service<LoginManager>().IsNewData = false;
    } else if (!stored.empty() && !current.empty() && stored != current) {
        logf("계정이 변경됨! 이전 계정: {0}, 현재 계정: {1}", stored, current);
    }
}

void DataSyncPop::ShowDeviceSave() {
    const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    SaveSummary save{.level = player.Level, .rubies = player.Ruby(), .gold = player.Gold()};
    for (const GameData::MusicInfo& song : player.MusicInfo.MusicInfoList) {
        save.stars += song.GetStar;
        save.crowns += song.GetCrown;
    }
    ShowSave(_localColumn, save);
}

void DataSyncPop::ReloadCloudCopy() {
    // Kept beyond the drawing, because OnClickDownLoad does nothing while it is empty.
    _cloudSaveData = LoadCloudCopy();
    _downloadImage->color = _downloadColors[_cloudSaveData ? 0 : 1];
    if (!_cloudSaveData) return _cloudColumn.ShowNone();
    const LocalPlayerInfoData& player = _cloudSaveData->GetPlayerInfoData();
    // Real and event balances are shown as one figure: 30 real and 20 event rubies read 50.
    ShowSave(_cloudColumn, {.level = player.Level,
                            .rubies = player.RealRuby + player.EventRuby,
                            .gold = player.RealGold + player.EventGold,
                            .stars = player.MusicInfo.GetAllStarCount(),
                            .crowns = player.MusicInfo.GetAllCrownCount()});
}

void DataSyncPop::OnClickUpLoad() {
    MessageBoxConfirmCancel(GetDescription("POPUP_SAVE_DATA_SERVER_MSG"), BIND(this, DataSyncPop::UpLoad));
}

// The order matters: the flag that ends the loading block is cleared before the block starts to
// poll it, and the upload is marked before Synchronise, so that the reply finds the mark. The
// block also ends when the popup is gone.
void DataSyncPop::UpLoad() {
    SaveUnderLocalPlayer();
    _syncDataLoadingBlock = false;
    SWUtility::LoadingBlockUtility::Loading(GameManager::Instance()->Owner(), kUploadTimeoutSeconds,
                                            {[popup = Ref(this)] { return !popup || popup->_syncDataLoadingBlock; }});
    CloudDataManager::Instance()->SaveData(OffLineDataManager::Instance().PlayGameData);
    _oneTimesyncSuccessMsg = false;
    _isUpLoadSync = true;
    CloudDataManager::Instance()->Synchronise();
}

void DataSyncPop::OnClickDownLoad() {
    if (!_cloudSaveData) return;
    MessageBoxConfirmCancel(GetDescription("POPUP_SAVE_DATA_DEVICE_MSG"), BIND(this, DataSyncPop::DownLoad));
}

void DataSyncPop::DownLoad() {
    // Loaded afresh, since the store may have changed while the question was open. If nothing
    // loads, the device's save stays untouched.
    std::optional<LocalGameData> copy = LoadCloudCopy();
    if (!copy) return MessageBoxConfirm(GetDescription("SAVE_DATA_SYNCFAILED_MSG"));
    OffLineDataManager::Instance().SetPlayGameData(std::move(copy));
    ShowDeviceSave();
    MarkBackedUp();
    StopListening();
    HideIntoFade();
    FadeToScene(SceneType::Title);
}

void DataSyncPop::OnClickAutoSave() {
    if (_autoSaveToggle->IsMoving()) return;
    // The new value is bound at the click, so the action matches the question that was asked.
    const bool isOn = OptionDataManager::Instance().AutoSave();
    MessageBoxConfirmCancel(GetDescription(isOn ? "SAVE_DATA_AUTO_OFF_MSG" : "SAVE_DATA_AUTO_ON_MSG"),
                            BIND(this, DataSyncPop::SwitchAutoSave, !isOn));
}

void DataSyncPop::SwitchAutoSave(bool on) {
    _autoSaveToggle->Throw(on);
    StoreAutoSave(on);
    if (on) UpLoad();
}

void DataSyncPop::OnSavedDataChange(sdk::CloudChangeReason reason) {
    log("OnKeyValueStoreChanged(DataSyncUI): " + base::EnumName(reason));
    // Set before the reason is looked at, so a full store ends the loading block too.
    _syncDataLoadingBlock = true;
    if (reason == sdk::CloudChangeReason::QuotaViolationChange) {
        return MessageBoxConfirm(GetDescription("POPUP_SAVE_DATA_SERVER_FULL_ERR"));
    }
    ReloadCloudCopy();
    if (LocalPlayerId().empty()) return;
    StoreAutoSave(false);
    _autoSaveToggle->Show(false);
    SaveUnderLocalPlayer();
}

void DataSyncPop::OnSynchronizeComplete(bool success) {
    // Read and cleared in one step, even on failure, so a later success is not announced as this
    // upload's.
    const bool wasUpload = std::exchange(_isUpLoadSync, false);
    _syncDataLoadingBlock = true;
    if (!success) {
        MessageBoxConfirm(GetDescription("SAVE_DATA_SYNCFAILED_MSG"));
        return log("Failed to synchronise in-memory keys and values.");
    }
    // After an upload the first success reloads, marks the save as backed up and shows the toast;
    // a second one is only logged, until Init or UpLoad resets the flag.
    if (!std::exchange(_oneTimesyncSuccessMsg, true)) {
        ReloadCloudCopy();
        MarkBackedUp();
        if (wasUpload) SWUtility::InstanceMessageUtility::Toast("POPUP_SAVE_DATA_SERVER_OK_MSG");
    }
    log("Successfully synchronised in-memory keys and values.");
}

}  // namespace SW
