/*
 * Signs the player in and guards the backup in the cloud store, driven by notices from both
 * services. Initialize must come first, or no notice is heard. Init synchronises at once or starts
 * a sign-in, whose outcome reaches OnAuthStatusChange while the caller's callback waits in
 * _loginResult. A successful synchronise notice then sets the flag that IsInit needs, together
 * with a signed-in player, before a backup may be read or written.
 */
#include "data/cloud/cloud_data_manager.h"

#include <utility>

#include "base/text/format.h"
#include "data/cloud/base64.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/core/service.h"
#include "frame/notices/notices.h"

namespace SW {
namespace {

sdk::GameServices& Games() {
    return engine::Service<sdk::GameServices>();
}

sdk::CloudStore& Store() {
    return engine::Service<sdk::CloudStore>();
}

// Saves the options only when the answer changes, so repeated notices cause no further writes.
void RememberLoginCancel(bool cancelled) {
    OptionDataManager& options = OptionDataManager::Instance();
    if (options.UserLoginCancel() == cancelled) return;
    options.SetUserLoginCancel(cancelled);
    options.SaveOptionData();
}

void SaveStoreAccount() {
    DataManager::PlayerInfo().SetStoreAccount(Games().LocalPlayer().id);
    OffLineDataManager::Instance().SaveGameData(/*forceDisableCloudSave=*/true);
}

}  // namespace

void CloudDataManager::Initialize() {
    // Cleared on every call, so the backup stays closed until another synchronise succeeds.
    _isInitCloudService = false;
    // The listeners are added just once; a second set would handle each notice twice.
    if (std::exchange(_isListening, true)) return;
    Store().userChanged.Add(BIND(this, CloudDataManager::OnUserChange));
    Store().savedDataChanged.Add(BIND(this, CloudDataManager::OnSavedDataChange));
    Store().synchroniseComplete.Add(BIND(this, CloudDataManager::OnSynchronizeComplete));
    Games().authChanged.Add(BIND(this, CloudDataManager::OnAuthStatusChange));
}

void CloudDataManager::Init(bool checkUserLoginCancel, Callback<bool> loginResult) {
    if (checkUserLoginCancel && OptionDataManager::Instance().UserLoginCancel()) return;
    if (!Games().IsAvailable()) return;
    if (!Games().IsSignedIn()) {
        // Stored before SignIn, so it is in place whenever the answer comes. Another Init before
        // then replaces it, and the earlier callback never runs.
        _loginResult = std::move(loginResult);
        Games().SignIn();
        return;
    }
    Synchronise();
    RememberLoginCancel(false);
    loginResult(true);
}

bool CloudDataManager::IsInit() const {
    // Signing out closes the backup even though the flag stays set.
    return _isInitCloudService && Games().IsSignedIn();
}

// A change notice saves the game, so none may arrive before there is a game to save.
void CloudDataManager::Synchronise() {
    if (Games().IsSignedIn() && OffLineDataManager::Instance().IsLoaded()) Store().Synchronise();
}

void CloudDataManager::CheckAuthenticated() {
    if (Games().IsAvailable() && !Games().IsSignedIn()) RememberLoginCancel(true);
}

void CloudDataManager::RemoveKey(const std::string& key) {
    Store().RemoveKey(key);
}

bool CloudDataManager::RequireInit() const {
    if (!IsInit()) CommonDebug::Log("Not CloudServices Initialise!");
    return IsInit();
}

void CloudDataManager::WriteBackup(const std::optional<std::string>& bytes) {
    // When no bytes could be made, the existing backup is left as it is.
    if (bytes) Store().SetString(KeyForSaveData, ToBase64(*bytes));
}

std::optional<std::string> CloudDataManager::ReadBackup() {
    const std::string text = Store().GetString(KeyForSaveData);
    // The backup is the whole save: only its length is logged.
    CommonDebug::Logf("Loaded data : ({0} bytes)", text.size());
    // An absent backup and one that is not valid Base64 look the same to the caller: nothing.
    return text.empty() ? std::nullopt : FromBase64(text);
}

void CloudDataManager::AnswerLogin(bool isSignedIn) {
    // The member is emptied before the callback runs. The callback therefore runs once, and if it
    // calls Init again, the new callback it stores is not wiped out.
    std::exchange(_loginResult, {})(isSignedIn);
}

void CloudDataManager::OnAuthStatusChange(const sdk::AuthNotice& notice) {
    if (notice.error) {
        // An error is remembered like a refusal, so a later Init that checks for one returns
        // early.
        RememberLoginCancel(true);
        AnswerLogin(false);
        CommonDebug::LogError("Failed login with error : " + *notice.error);
        return;
    }
    CommonDebug::Log("Received auth status change event");
    CommonDebug::Log("Auth status: " + base::EnumName(notice.status));
    CommonDebug::Logf("Local player: {0} ({1})", notice.player.displayName, notice.player.id);
    // The service's own state decides here; the status in the notice matters only when nobody is
    // signed in.
    if (Games().IsSignedIn()) {
        Synchronise();
        RememberLoginCancel(false);
        SaveStoreAccount();
        AnswerLogin(true);
    } else if (notice.status != sdk::AuthStatus::SigningIn) {
        // While the status is SigningIn the outcome is still open, so the callback is kept for a
        // later notice.
        AnswerLogin(false);
    }
}

void CloudDataManager::OnUserChange(sdk::CloudAccountStatus status, const sdk::Error& error) {
    if (error) return CommonDebug::LogError("Failed OnUserChange with error : " + *error);
    CommonDebug::Log("OnUserChange: " + base::EnumName(status));
}

void CloudDataManager::OnSavedDataChange(sdk::CloudChangeReason reason) {
    CommonDebug::Log("OnKeyValueStoreChanged(CloudDataManager): " + base::EnumName(reason));
    // A full store is a matter for the player, who is told; auto-save and the stored account stay
    // as they are.
    if (reason == sdk::CloudChangeReason::QuotaViolationChange) {
        engine::Service<NoticeBoard>().Confirm(
            SWUtility::LanguageUtility::GetDescription("POPUP_SAVE_DATA_SERVER_FULL_ERR"));
        return;
    }
    // The account id goes into the save, so without a player neither the options nor the game is
    // saved.
    if (!Games().LocalPlayer().id.empty()) {
        OptionDataManager::Instance().SetAutoSave(false);
        OptionDataManager::Instance().SaveOptionData();
        SaveStoreAccount();
    }
    Synchronise();
}

void CloudDataManager::OnSynchronizeComplete(bool success) {
    CommonDebug::Log("OnSynchronizeComplete: " + base::ToString(success));
    // A failure does not clear the flag: one success is enough until Initialize runs again.
    if (success) _isInitCloudService = true;
}

}  // namespace SW
