/*
 * Starts and stops the login process together with a gauge that creeps on its own while the
 * process works. Each step sets a start and a ceiling for the gauge, and the gauge routine fills
 * the space between until it reaches 1. The download helpers here gather packages that are not
 * cached and hand them to the package manager.
 */
#include "frame/boot/login_manager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/application.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "frame/boot/quit_notice.h"
#include "frame/callbacks/delegate_extension.h"
#include "frame/packages/asset_package_manager.h"
#include "frame/resources/resource_load.h"
#include "frame/utility/common_utility.h"

namespace SW {
namespace {

namespace CommonUtility = SWUtility::CommonUtility;

// Where the gauge jumps to on entering a step, and how far it may then creep. By ProgressStep.
struct GaugeRange {
    float start;
    std::optional<float> limit;
};
// In PS_DOWNLOAD the gauge starts at 0.5 and creeps by 0.01 every 0.1 seconds, so it needs about
// 2.5 seconds to reach 0.75 and then holds. The last step has no limit since it starts at 1.
constexpr std::array<GaugeRange, 4> kGaugeRanges{{{0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 0.9f}, {1, std::nullopt}}};
constexpr float kGaugeCreep = 0.01f;
constexpr float kGaugeCreepSeconds = 0.1f;

}  // namespace

void ShowQuitNotice(std::string_view textKey) {
    engine::Service<LoginManager>().ShowQuitNotice(textKey);
}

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
    // The old routines must be stopped before their handles are overwritten, or they would run on
    // beside the new ones.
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

// The condition is tested before the clock, so it wins when both fall in the same frame. A timeout
// of 0 with a false condition reports true without waiting a frame.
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
    // Ending at 1 matters: another round would pull the gauge back down to the previous step's
    // limit.
    while (_gaugeProgress < 1) {
        _gaugeProgress = std::min(_gaugeProgress + kGaugeCreep, _maxProgress);
        RaiseProgress();
        co_await Seconds(delayTime);
    }
}

void LoginManager::SetProgressGauge(ProgressStep step) {
    // A step outside the table throws here, before the state changes.
    const GaugeRange& range = kGaugeRanges.at(static_cast<std::size_t>(step));
    _progressStep = step;
    _gaugeProgress = range.start;
    _maxProgress = range.limit.value_or(_maxProgress);
    RaiseProgress();
}

void LoginManager::RaiseProgress() const {
    DelegateExtension::ValidInvoke(OnProgress, 1, 1, _gaugeProgress, "");
}

void LoginManager::CheckErrorCount() {
    CommonDebug::Log("Application Quit");
    engine::application::Quit();
}

Routine LoginManager::StartLogin_Cor() {
    // This test must come before StartLogin, whose Init clears the flag.
    if (_isLoginProcessSuccess) co_return;
    StartLogin();
    co_await _loginProcess;
}

void LoginManager::AddIfMissing(std::vector<std::string>& list, const std::string& bundleName) {
    if (!SWUtility::ResourceLoad::IsCached(bundleName) && std::ranges::count(list, bundleName) == 0) {
        list.push_back(bundleName);
    }
}

Routine LoginManager::DefaultResourceDownload() {
    CommonDebug::Log("LP Default Bundle Download");
    std::vector<std::string> list;
    for (const std::string& name : AssetPackageManager::Instance().DefaultDownloadList()) AddIfMissing(list, name);
    co_await ResourceDownload(list);
}

// The list is taken by value, as the routine keeps using it across its waits.
Routine LoginManager::ResourceDownload(std::vector<std::string> downloadList) {
    if (!downloadList.empty()) {
        if (!SWUtility::ResourceLoad::CheckAvailableSpace(downloadList)) co_return ShowQuitNotice("STORAGE_FULL_ERR");
        co_await AssetPackageManager::Instance().BundleDownLoad(downloadList, {},
                                                                BIND(this, LoginManager::ErrorMsgProcess), {});
    }
    // An empty list still costs one frame.
    co_await NextFrame();
}

}  // namespace SW
