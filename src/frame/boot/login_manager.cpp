#include "frame/boot/login_manager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "data/cloud/cloud_data_manager.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/application.h"
#include "engine/core/time.h"
#include "frame/boot/game_manager.h"
#include "frame/callbacks/delegate_extension.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/utility/common_utility.h"
#include "lobby/scenes/title_scene.h"
#include "play/sound/sound_manager.h"
#include "services/ads/ad_manager.h"
#include "services/notifications/notification_manager.h"
#include "ui/message/message_box_utility.h"

namespace SW {
namespace {

namespace CommonUtility = SWUtility::CommonUtility;
namespace LanguageUtility = SWUtility::LanguageUtility;

// Where the gauge jumps to on entering a step, and how far it may then creep. By ProgressStep.
struct GaugeRange {
    float start;
    std::optional<float> limit;
};
constexpr std::array<GaugeRange, 4> kGaugeRanges{{{0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 0.9f}, {1, std::nullopt}}};
constexpr float kGaugeCreep = 0.01f;
constexpr float kGaugeCreepSeconds = 0.1f;

Routine AskForNotificationPermission() {
    const auto notifications = NotificationManager::Instance();
    if (!notifications || !OptionDataManager::Instance().LocalPush()) co_return;
    // Shared, since a second answer may come when this routine is long over.
    const auto answered = std::make_shared<bool>(false);
    const auto onAnswer = [answered](const auto&) { *answered = true; };
    notifications->RequestPermission(false, onAnswer, onAnswer);
    notifications->RegisteRemoteNotifications();
    co_await Until([answered] { return *answered; });
}

}  // namespace

void LoginManager::Init() {
    _isLoginProcessSuccess = false;
    _checkPolicy = false;
    _checkGameServerLoginAuth = false;
    _checkFirstDownLoad = true;
    CheckConflictIDProcessDone = false;
    IsNewData = false;
}

void LoginManager::StartLogin() {
    Init();
    StopLogin();
    _ProgressGauge = CommonUtility::StartCoroutine(ProcessGaugeProc(kGaugeCreepSeconds));
    _loginProcess = CommonUtility::StartCoroutine(LoginProcess(0));
}

void LoginManager::StopLogin() {
    StopAllCoroutine();
    AssetPackageManager::Instance().DefaultBundleDownLoadStop();
}

void LoginManager::StopAllCoroutine() {
    CommonUtility::StopCoroutineAndInitialize(_loginProcess);
    CommonUtility::StopCoroutineAndInitialize(_ProgressGauge);
}

Routine LoginManager::LoginProcess(float delayTime) {
    co_await NextFrame();
    if (delayTime > 0) co_await WaitSecond::Get(delayTime);

    SetProgressGauge(ProgressStep::PS_DOWNLOAD);
    LoadTablesAndSave();
    if (OptionDataManager::Instance().LanguageType() == LanguageType::Korean) co_await CheckPolicy();

    SoundManager::Instance()->LoadDefaultSound();
    SetProgressGauge(ProgressStep::PS_DATELOAD);
    co_await ADManagerInit();

    if (GameManager::IsOnLine()) {
        if (!CloudDataManager::Instance()->IsInit()) CloudDataManager::Instance()->Init(true);
        if (ADManager::Instance()->IsReadyAD()) ADManager::Instance()->RequestAll();
    }
    SetProgressGauge(ProgressStep::PS_NETWORK);
    _isLoginProcessSuccess = true;
    CommonDebug::Log("LP GameStart");
}

void LoginManager::LoadTablesAndSave() {
    auto& tables = CSVDataManager::Instance();
    tables.LoadCSVData();
    if (!tables.LoadedDone()) ErrorMsgProcess(LanguageUtility::GetDescription("LOGINFLOW_CSVBUNDLE_ERR"));

    auto& save = OffLineDataManager::Instance();
    IsNewData = save.LoadGameData();
    if (save.MigrationToTarget()) CommonDebug::Log("doneMigrion");
}

Routine LoginManager::CheckPolicy() {
    co_await NextFrame();
    CommonDebug::Log("LP Check Policy");
    _checkPolicy = OptionDataManager::Instance().CheckPolicy();

    if (const auto title = SceneBase::Current().As<TitleScene>(); title && !_checkPolicy) {
        const auto answer = std::make_shared<std::optional<bool>>();
        title->policyUI->Open([answer](bool accepted) { *answer = accepted; });
        co_await Until([answer] { return answer->has_value(); });
        co_await AskForNotificationPermission();
        _checkPolicy = **answer;
    }
    if (_checkPolicy) co_return;
    engine::application::Quit();
    StopLogin();
}

Routine LoginManager::ADManagerInit() {
    CommonDebug::Log("LP ADManager Init");
    ADManager::Instance()->Init();
    if (GameManager::IsOnLine()) {
        const auto logTimeOut = [](bool timedOut) {
            if (timedOut) CommonDebug::Log("Time Out!");
        };
        co_await CheckTimeout([] { return ADManager::Instance()->IsReadyAD(); }, logTimeOut, LOGIN_TIMEOUT);
    }
    co_await NextFrame();
}

Routine LoginManager::CheckTimeout(std::function<bool()> condition, Callback<bool> onResult, float timeout) {
    float elapsed = 0;
    while (!condition()) {
        elapsed += engine::time::UnscaledDelta();
        if (elapsed >= timeout) {
            onResult(true);
            co_return;
        }
        co_await NextFrame();
    }
    onResult(false);
}

Routine LoginManager::ProcessGaugeProc(float delayTime) {
    while (_gaugeProgress < 1) {
        _gaugeProgress = std::min(_gaugeProgress + kGaugeCreep, _maxProgress);
        RaiseProgress();
        co_await Seconds(delayTime);
    }
}

void LoginManager::SetProgressGauge(ProgressStep step) {
    const GaugeRange& range = kGaugeRanges.at(static_cast<std::size_t>(step));
    _progressStep = step;
    _gaugeProgress = range.start;
    _maxProgress = range.limit.value_or(_maxProgress);
    RaiseProgress();
}

void LoginManager::RaiseProgress() const {
    DelegateExtension::ValidInvoke(OnProgress, 1, 1, _gaugeProgress, "");
}

void LoginManager::ErrorMsgProcess(const std::string& errorMsg) {
    CommonDebug::LogError("LoginManager.ErrorMsgProcess\n" + errorMsg);
    StopLogin();
    SWUtility::MessageBoxUtility::MessageBoxConfirm(
        LanguageUtility::GetDescriptionFormat("MSG_NETWORK_ERR_1", errorMsg), CheckErrorCount,
        engine::application::Quit);
}

void LoginManager::CheckErrorCount() {
    CommonDebug::Log("Application Quit");
    engine::application::Quit();
}

void LoginManager::LoadingMessage(const std::string& msg, bool languageKey) const {
    DelegateExtension::ValidInvoke(OnLoadingMessage, languageKey ? LanguageUtility::GetDescription(msg) : msg);
}

}  // namespace SW
