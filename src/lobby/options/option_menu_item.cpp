/*
 * Shows the player's settings on the lobby page and carries out the taps made there. LoadMenuItem
 * fills the lines from the stored options and the services, and play-data events later redraw just
 * the cloud line. Cloud save is the one path that takes time: OnClickDataSync raises a loading
 * block, OnCloudSignIn starts DataSyncPopOpenProcess or gives up, and OnSynchronizeComplete breaks
 * the wait off on a failure. These methods share _oneTimeDataSyncBtnClick, which has to become
 * true on each way out, or the block stays up for as long as the page lives.
 */
#include "lobby/options/option_menu_item.h"

#include "data/cloud/cloud_data_manager.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "frame/boot/game_manager.h"
#include "frame/utility/common_utility.h"
#include "lobby/cloud/data_sync_pop.h"
#include "lobby/language/language_change_popup_ui.h"
#include "services/notifications/notification_manager.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/loading_block_utility.h"

namespace SW {
namespace {

namespace application = engine::application;
using SWUtility::LanguageUtility::GetDescription;
using SWUtility::LanguageUtility::GetDescriptionFormat;

// The account id is read only when the player is signed in; otherwise the translated word for a
// guest stands in. The page's label and the support mail both use it, so they name the player
// alike.
std::string ShownPlayerId() {
    const sdk::GameServices& games = engine::Service<sdk::GameServices>();
    return games.IsSignedIn() ? games.LocalPlayer().id : GetDescription("GUEST");
}

void ApplyLocalPush(NotificationManager& notifications, bool on) {
    if (!on) {
        notifications.CancelAllScheduledNotifications();
        notifications.UnRegisteRemoteNotifications();
        return;
    }
    // The permission is looked up first and asked for only if it is not already granted.
    // Registration below stands outside the callback, so it does not depend on the answer.
    notifications.GetPermissionSettings(Tie(notifications, [&notifications](NotificationPermission status) {
        if (status != NotificationPermission::Authorized) notifications.RequestPermission(/*show=*/false, {}, {});
    }));
    notifications.RegisteRemoteNotifications();
}

}  // namespace

void OptionMenuItem::OnWake() {
    AddPlayDataBaseCallback();
    engine::Service<sdk::CloudStore>().synchroniseComplete.Add(BIND(this, OptionMenuItem::OnSynchronizeComplete));
}

PlayDataBindings OptionMenuItem::BindPlayData() {
    // CHANGE_OFFLINE_DATA is bound twice: its code goes to PlayDataResultCallback, and its value
    // to SetOptionNotiIcon.
    return {LOBBY::CHANGE_DATA_SYNC_OPTION, LOBBY::CHANGE_OFFLINE_DATA,
            WITH_VALUES(LOBBY::CHANGE_OFFLINE_DATA, OptionMenuItem::SetOptionNotiIcon)};
}

void OptionMenuItem::PlayDataResultCallback(PlayDataCode code, short result) {
    if (result != kResultDone) return;
    // An outside change of the backup turns auto-save off, and is told only by the save that follows.
    code == LOBBY::CHANGE_DATA_SYNC_OPTION ? InitDataSyncOption() : ShowAutoSave();
}

void OptionMenuItem::LoadMenuItem() {
    InitPushOption();
    InitDataSyncOption();
    InitMyInfoOption();
    InitGameOption();
    InitLanguageOption();
}

void OptionMenuItem::InitPushOption() {
    _masterPushToggle->Show(_isMasterPushAllow);
    // The night switch counts only under the master one, so it shows on only when both flags are
    // true.
    _nightPushToggle->Show(_isMasterPushAllow && _isNightPushAllow);
    _localPushToggle->Show(OptionDataManager::Instance().LocalPush());
}

void OptionMenuItem::InitDataSyncOption() {
    ShowAutoSave();
    SetOptionNotiIcon(OffLineDataManager::Instance().IsChangeData);
}

void OptionMenuItem::ShowAutoSave() {
    _autoSaveIcon->sprite = _autoSaveSprites[OptionDataManager::Instance().AutoSave() ? 0 : 1];
}

void OptionMenuItem::SetOptionNotiIcon(bool bChange) {
    if (_noticeIcon->IsActiveInHierarchy())
        _noticeIcon->SetActive(bChange && !OptionDataManager::Instance().AutoSave());
}

void OptionMenuItem::InitMyInfoOption() {
    _playerIdText->SetText(GetDescriptionFormat("OPTION_TITLE_CUSTMERCENTER", ShownPlayerId()));
}

void OptionMenuItem::InitGameOption() {
    _versionText->SetText(GetDescriptionFormat("OPTION_TITLE_VERSION", application::Version()));
}

void OptionMenuItem::InitLanguageOption() {
    _languageText->SetText(LanguageName(OptionDataManager::Instance().LanguageType()));
}

void OptionMenuItem::OnClickBtn_CustomerCenter() {
    using SWUtility::CommonUtility::MyEscapeURL;
    // Taken once, so the subject and the body carry the same id.
    const std::string id = ShownPlayerId();
    const platform::DeviceInfo& device = application::Device();
    const std::string subject = GetDescriptionFormat("CUSTOMERCENTER_MAIL_TITLE", id);
    const std::string body = GetDescription("CUSTOMERCENTER_MAIL_BODY_1") +
                             GetDescriptionFormat("CUSTOMERCENTER_MAIL_BODY_2", id, device.operatingSystem,
                                                  device.model, application::Version() + ": " + "GLOBAL_BUILD");
    // Subject and body are escaped because they sit in the query of a mailto address: a bare "&"
    // in a device model, for instance, would end the body there.
    application::OpenAddress("mailto:" + application::Settings().supportAddress + "?subject=" + MyEscapeURL(subject) +
                             "&body=" + MyEscapeURL(body));
}

void OptionMenuItem::OnClickMasterPushAllow() {
    if (_masterPushToggle->IsMoving()) return;
    _isMasterPushAllow = !_isMasterPushAllow;
    _masterPushToggle->Throw(_isMasterPushAllow);
    // Night push cannot outlive the master switch. With both on, a tap turns the master off,
    // throws the night switch back and clears its flag; the next tap brings back the master alone.
    // The flag is tested before it is cleared, so a night switch that is already off is not thrown
    // again.
    if (!_isMasterPushAllow && _isNightPushAllow) _nightPushToggle->Throw(false);
    _isNightPushAllow = false;
}

void OptionMenuItem::OnClickNightPushAllow() {
    if (_nightPushToggle->IsMoving() || !_isMasterPushAllow) return;
    _isNightPushAllow = !_isNightPushAllow;
    _nightPushToggle->Throw(_isNightPushAllow);
}

void OptionMenuItem::OnClickLocalPushAllow() {
    if (_localPushToggle->IsMoving()) return;
    const bool on = !OptionDataManager::Instance().LocalPush();
    _localPushToggle->Throw(on);
    // Stored before the manager is looked up, so the choice is kept even when there is no manager
    // to apply it to.
    OptionDataManager::Instance().SetLocalPush(on);
    if (const Ref<NotificationManager> notifications = NotificationManager::Instance())
        ApplyLocalPush(*notifications, on);
}

void OptionMenuItem::OnClickChangeLanguage() {
    if (const Ref<LanguageChangePopupUI> popup = LanguageChangePopupUI::CreatePopup()) popup->Open();
}

void OptionMenuItem::OnClickDataSync() {
    // Without the services no answer would ever end the block.
    if (!engine::Service<sdk::GameServices>().IsAvailable()) return;
    // Must be reset before the block is raised: the block's condition reads this flag, and a true
    // left by the last tap would end it at once. The condition also ends the block when the page
    // is gone.
    _oneTimeDataSyncBtnClick = false;
    SWUtility::LoadingBlockUtility::Loading(GameManager::Instance()->Owner(),
                                            {[page = Ref(this)] { return !page || page->_oneTimeDataSyncBtnClick; }});
    const Ref<CloudDataManager> cloud = CloudDataManager::Instance();
    // A backup that is not ready signs in first and reports to OnCloudSignIn by itself. One that
    // is ready starts synchronising, and the same step is then called by hand, so both ways meet
    // there.
    if (!cloud->IsInit()) return cloud->Init(/*checkUserLoginCancel=*/false, BIND(this, OptionMenuItem::OnCloudSignIn));
    cloud->Synchronise();
    OnCloudSignIn(true);
}

void OptionMenuItem::OnCloudSignIn(bool isSignedIn) {
    // Stopping the earlier routine first keeps two of them from each opening a popup. Without a
    // sign-in no routine starts, so the flag is set here to release the block.
    _DataSyncPopOpenProcess.Stop();
    if (isSignedIn) {
        _DataSyncPopOpenProcess = StartRoutine(DataSyncPopOpenProcess());
    } else {
        _oneTimeDataSyncBtnClick = true;
    }
}

// A backup whose first synchronisation has failed does not become ready by waiting.
void OptionMenuItem::OnSynchronizeComplete(bool success) {
    // Success needs nothing here, since the routine watches IsInit itself. A failure matters only
    // while the routine is running; at other times it passes without a message.
    if (success || !_DataSyncPopOpenProcess.IsRunning()) return;
    // Taking the failed sign-in path stops the routine and lifts the loading block before the
    // message appears.
    OnCloudSignIn(false);
    SWUtility::MessageBoxUtility::MessageBoxConfirm(GetDescription("SAVE_DATA_SYNCFAILED_MSG"));
}

Routine OptionMenuItem::DataSyncPopOpenProcess() {
    co_await Until([] { return CloudDataManager::Instance()->IsInit(); });
    logf("LocalUserID: {0}", engine::Service<sdk::GameServices>().LocalPlayer().id);
    // The player may have been a guest when the page was loaded, so the id is shown again after
    // the sign-in.
    InitMyInfoOption();
    if (const Ref<DataSyncPop> popup = DataSyncPop::CreatePopup()) popup->OpenPop();
    // Set last and outside the popup's test, so the block ends even if no popup could be created.
    _oneTimeDataSyncBtnClick = true;
}

}  // namespace SW
