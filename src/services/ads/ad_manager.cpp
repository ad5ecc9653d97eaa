/*
 * Starts one advertisement at a time for the screens and keeps their callbacks until it ends. Init
 * hooks the handlers to the events of Pennant, so what follows a successful StartAd comes in as an
 * event and not as a return value. ShowAd goes through its checks, stores the callbacks and the
 * state, and only then calls StartAd. A refusal there takes the same way out as a failure to
 * display that is reported later. _isPlayAd is the gate: ShowAd sets it and LeavePlayingState
 * clears it.
 */
#include "services/ads/ad_manager.h"

#include <utility>

#include "base/console.h"
#include "base/text/enum_names.h"
#include "data/language/language_utility.h"
#include "data/lookups/row_lookups.h"
#include "data/player/data_manager.h"
#include "frame/boot/game_manager.h"
#include "services/ads/mediation/pennant.h"
#include "services/analytics/analytics_manager.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/loading_block_utility.h"

namespace SW {
namespace {

using TidyKit::Pennant::Pennant;

std::string RequestFailedText() {
    return SWUtility::LanguageUtility::GetDescription("AD_REQUEST_FAILED_MSG");
}

// A missing id is only logged and returned as false; nothing is loaded or cancelled here.
bool CheckAdId(AdFormat format) {
    const bool hasId = !SWUtility::ADInfoUtility::GetADID(static_cast<int>(format)).empty();
    if (!hasId) CommonDebug::Log("Adinfo.csv확인");
    return hasId;
}

}  // namespace

void ADManager::Init() {
    // A second run would add each handler again, and one close would then be handled twice.
    if (_isInit) return;
    Pennant::Init();
    auto& events = Pennant::Events();
    events.InterstitialAdLoadedEvent.Add(BIND(this, ADManager::HandleOnAdLoaded));
    events.InterstitialAdClosedEvent.Add(BIND(this, ADManager::HandleOnAdClosed));
    events.RewardedAdLoadedEvent.Add(BIND(this, ADManager::HandleRewardedAdLoaded));
    events.RewardedAdClosedEvent.Add(BIND(this, ADManager::HandleRewardedAdClosed));
    events.AdDisplayFailedEvent.Add(BIND(this, ADManager::HandleAdDisplayFailed));
    _isInit = true;
}

// BANNER yields false even after Init, so ShowAd turns it down with an error before StartAd sees
// it.
bool ADManager::IsValidAd(AdFormat format) const {
    if (!_isInit) return false;
    if (format == AdFormat::REWARDED_VIDEO) return Pennant::IsRewardedAdAvailable("");
    return format == AdFormat::INTERSTITIAL && Pennant::IsInterstitialAdAvailable("");
}

bool ADManager::ShowAd(AdFormat format, RewardAdType rewardadType, Action onStarted, AdCloseCallback onClosed,
                       AdErrorCallback onError, bool isLoading) {
    const std::string formatName(base::EnumName(format));
    base::console::Info("ADManager.ShowAd " + formatName);
    // This stands before the check of _isInit, so an ad-free player gets the close with true even
    // before Init. No member is touched, so an advertisement that is already up keeps its
    // callbacks.
    if (format == AdFormat::INTERSTITIAL && DataManager::PlayerInfo().IsAdFree) {
        onStarted();
        onClosed(true, rewardadType);
        return true;
    }
    if (!_isInit) {
        CommonDebug::LogError("ADManager.ShowAd SDK Not Init!");
        onError(RequestFailedText());
        return false;
    }
    // Must come before the callbacks are stored, or a second request would replace those of the
    // advertisement on screen.
    if (_isPlayAd) {
        CommonDebug::LogError("ADManager.ShowAd isPlayAd : True");
        return false;
    }
    if (!IsValidAd(format)) {
        AnalyticsManager::Instance()->LogEvent("NO FILL : " + formatName);
        CommonDebug::LogError("ADManager.ShowAd No Ad Data Format: " + formatName);
        onError(RequestFailedText());
        return false;
    }

    // All of this is set before StartAd, because the failure path below and the event handlers
    // read it. _rewardSuccess starts as false, so a reward has to be reported anew for each
    // advertisement.
    _onStartCallback = std::move(onStarted);
    _onCloseCallback = std::move(onClosed);
    _onErrorCallback = std::move(onError);
    _isLoadingComplete = false;
    _rewardVideoAd = rewardadType;
    _isPlayAd = true;
    _rewardSuccess = false;
    if (isLoading) {
        // The wait also counts as over when the manager is gone, so the block cannot outlast it.
        const auto isOver = [manager = Ref(*this)] { return !manager || manager->_isLoadingComplete; };
        SWUtility::LoadingBlockUtility::Loading(GameManager::Instance()->Owner(), {isOver});
    }
    if (StartAd(format)) return true;
    HandleAdDisplayFailed();
    return false;
}

// Any format but INTERSTITIAL is shown as rewarded; IsValidAd has ruled out BANNER by then.
// Analytics hear of the advertisement only once the service has accepted it.
bool ADManager::StartAd(AdFormat format) {
    if (format == AdFormat::INTERSTITIAL) {
        if (!Pennant::ShowInterstitialAd("")) return false;
        AnalyticsManager::Instance()->LogEvent("ad_interstitial");
    } else {
        if (!Pennant::ShowRewardedAd("")) return false;
        AnalyticsManager::Instance()->LogEvent("ad_rewarded", "ad_type", std::string(base::EnumName(_rewardVideoAd)));
    }
    return true;
}

// Runs both for a refusal in StartAd and for the service's event. The close callback is dropped so
// that it cannot run after the error. The playing state is left before the error callback, so that
// a screen may call ShowAd again from there.
void ADManager::HandleAdDisplayFailed() {
    CommonDebug::LogError("ADManager: the advertisement could not be displayed");
    _onStartCallback = {};
    _onCloseCallback = {};
    LeavePlayingState();
    OnErrorCallback(RequestFailedText());
}

void ADManager::ShowErrorMsg(AdFormat /*format*/) const {
    SWUtility::MessageBoxUtility::MessageBoxConfirm(RequestFailedText());
}

// There is one pair of callbacks for both formats: a new request replaces a pair that still waits.
// Before Init the new pair is dropped without a call.
void ADManager::Request(AdFormat /*format*/, Action onLoaded, AdErrorCallback onLoadFailed) {
    if (!_isInit) return;
    _onLoadedCallback = std::move(onLoaded);
    _onLoadFailedCallback = std::move(onLoadFailed);
}

void ADManager::RequestAll() {
    RequestInterstitial();
    RequestRewardAd();
}

// Starts no load, only checks the id. The flag stays set until HandleOnAdLoaded clears it, which
// spares further checks; with a missing id it stays false, so the next request checks and logs
// again.
void ADManager::RequestInterstitial() {
    if (DataManager::PlayerInfo().IsAdFree || _isRequestInterstitial) return;
    _isRequestInterstitial = CheckAdId(AdFormat::INTERSTITIAL);
}

void ADManager::RequestRewardAd() const {
    CommonDebug::Log("RequestRewardAd : Start");
    CheckAdId(AdFormat::REWARDED_VIDEO);
}

}  // namespace SW
