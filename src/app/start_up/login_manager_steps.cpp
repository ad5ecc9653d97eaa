/*
 * Runs the game's own login from the first frame of waiting to the start of play. LoginProcess is
 * the spine: it loads tables and save, asks for consent where needed, loads the sounds, waits for
 * the advertisements and then starts the online parts, moving the progress gauge on between them.
 * Problems with the tables go through ErrorMsgProcess, which stops the process and shows a box.
 * The steps are coroutines, so the game keeps drawing while they wait.
 */
#include "app/start_up/login_manager_steps.h"

#include <optional>

#include "data/cloud/cloud_data_manager.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/application.h"
#include "engine/core/answer.h"
#include "frame/boot/game_manager.h"
#include "frame/callbacks/delegate_extension.h"
#include "frame/utility/wait_second.h"
#include "lobby/scenes/title_scene.h"
#include "play/sound/sound_manager.h"
#include "services/ads/ad_manager.h"
#include "services/notifications/notification_manager.h"
#include "ui/message/message_box_utility.h"

namespace app {
namespace {

namespace CommonDebug = SW::CommonDebug;
namespace LanguageUtility = SWUtility::LanguageUtility;

// Ends at once when there is no manager or the player has local push switched off. What the player
// answered is not read here; the routine only holds the login back until the question is settled.
Routine AskForNotificationPermission() {
    const auto notifications = SW::NotificationManager::Instance();
    if (!notifications || !SW::OptionDataManager::Instance().LocalPush()) co_return;
    // The manager answers with nothing at once when the service has not answered yet, and the service may then answer
    // when this routine is long over. An error leaves the request without an answer.
    const engine::Answer<std::optional<SW::NotificationPermission>> answered;
    notifications->RequestPermission(false, answered.Taking(), answered.Closing());
    notifications->RegisteRemoteNotifications();
    co_await answered.Given();
}

}  // namespace

// Offline, the cloud and the advertisement requests are skipped and the login still succeeds. The
// success flag is set last, so it stays unset while any step is still waiting.
Routine LoginManagerSteps::LoginProcess(float delayTime) {
    co_await NextFrame();
    if (delayTime > 0) co_await WaitSecond::Get(delayTime);

    SetProgressGauge(ProgressStep::PS_DOWNLOAD);
    LoadTablesAndSave();
    // Only Korean asks for the policy; with another language the step is skipped and
    // `_checkPolicy` is left as it was.
    if (SW::OptionDataManager::Instance().LanguageType() == SW::LanguageType::Korean) co_await CheckPolicy();

    SW::SoundManager::Instance()->LoadDefaultSound();
    SetProgressGauge(ProgressStep::PS_DATELOAD);
    co_await ADManagerInit();

    if (SW::GameManager::IsOnLine()) {
        // The test keeps a repeated login from initialising the cloud a second time.
        if (!SW::CloudDataManager::Instance()->IsInit()) SW::CloudDataManager::Instance()->Init(true);
        // Asked again because the wait in ADManagerInit may have ended by running out of time.
        if (SW::ADManager::Instance()->IsReadyAD()) SW::ADManager::Instance()->RequestAll();
    }
    SetProgressGauge(ProgressStep::PS_NETWORK);
    _isLoginProcessSuccess = true;
    CommonDebug::Log("LP GameStart");
}

void LoginManagerSteps::LoadTablesAndSave() {
    auto& tables = SW::CSVDataManager::Instance();
    tables.LoadCSVData();
    if (!tables.LoadedDone()) ErrorMsgProcess(LanguageUtility::GetDescription("LOGINFLOW_CSVBUNDLE_ERR"));

    auto& save = SW::OffLineDataManager::Instance();
    // The result is kept in `IsNewData`, where the rest of the login object can read it.
    IsNewData = save.LoadGameData();
    if (save.MigrationToTarget()) CommonDebug::Log("doneMigrion");
}

// An earlier acceptance passes straight through. Otherwise the title scene's policy window
// decides. Where the current scene is not the title there is no window to ask with, so the game
// quits just as it does after a refusal.
Routine LoginManagerSteps::CheckPolicy() {
    co_await NextFrame();
    CommonDebug::Log("LP Check Policy");
    _checkPolicy = SW::OptionDataManager::Instance().CheckPolicy();

    if (const auto title = SW::SceneBase::Current().As<SW::TitleScene>(); title && !_checkPolicy) {
        const engine::Answer<bool> accepted = title->policyUI->Open();
        co_await accepted.Given();
        // Comes before the policy answer is read, so the permission is asked for whether the
        // policy was accepted or not.
        co_await AskForNotificationPermission();
        // A window that closes without an answer counts as a refusal.
        _checkPolicy = accepted.ValueOr(false);
    }
    if (_checkPolicy) co_return;
    engine::application::Quit();
    StopLogin();
}

// Waits for the advertisements no longer than LOGIN_TIMEOUT. Running out of time is only logged,
// so a slow service delays the login but does not end it. Offline there is just the one frame of
// waiting.
Routine LoginManagerSteps::ADManagerInit() {
    CommonDebug::Log("LP ADManager Init");
    SW::ADManager::Instance()->Init();
    if (SW::GameManager::IsOnLine()) {
        const auto logTimeOut = [](bool timedOut) {
            if (timedOut) CommonDebug::Log("Time Out!");
        };
        co_await CheckTimeout([] { return SW::ADManager::Instance()->IsReadyAD(); }, logTimeOut, LOGIN_TIMEOUT);
    }
    co_await NextFrame();
}

// Stops the login before the box opens. Confirming leads to CheckErrorCount, the other way out
// quits.
void LoginManagerSteps::ErrorMsgProcess(const std::string& errorMsg) {
    CommonDebug::LogError("LoginManager.ErrorMsgProcess\n" + errorMsg);
    StopLogin();
    SWUtility::MessageBoxUtility::MessageBoxConfirm(
        LanguageUtility::GetDescriptionFormat("MSG_NETWORK_ERR_1", errorMsg), CheckErrorCount,
        engine::application::Quit);
}

// With `languageKey` the text is looked up first; without it `msg` is passed on word for word.
void LoginManagerSteps::LoadingMessage(const std::string& msg, bool languageKey) const {
    SW::DelegateExtension::ValidInvoke(OnLoadingMessage, languageKey ? LanguageUtility::GetDescription(msg) : msg);
}

// Both callbacks quit, so the notice offers no way back into the game.
void LoginManagerSteps::ShowQuitNotice(std::string_view textKey) {
    SWUtility::MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(textKey), engine::application::Quit,
                                                    engine::application::Quit);
}

}  // namespace app
