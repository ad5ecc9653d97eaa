#include "services/ads/mediation/mediation_pennant.h"

#include <algorithm>

#include "engine/application.h"

namespace TidyKit::Pennant {
namespace {

using engine::application::KeepScreenAwake;
using engine::application::Settings;

// After the start, after a close and after a failure to display.
constexpr float kLoadDelay = 10;
// The wait after a failed load doubles up to 2^6 s.
constexpr int kLongestBackOff = 6;
// A reward may be reported just after the close.
constexpr float kRewardGrace = 0.05f;

struct Regulations {
    bool gdprApplies = false;
};

sdk::Advertisements& Sdk() {
    return sdk::Service<sdk::Advertisements>();
}

Routine LoadAfter(std::string adUnitId, float delay) {
    co_await Seconds(delay);
    Sdk().Load(adUnitId);
}

}  // namespace

bool& MediationPennant::GDPRApplies() {
    return Global<Regulations>().gdprApplies;
}

void MediationPennant::Init() {
    Sdk().started.Add(BIND(this, MediationPennant::OnSdkStarted));
    Sdk().reported.Add(BIND(this, MediationPennant::OnReport));
    Sdk().Start(Settings().adSdkKey, {Settings().adRewardedUnit, Settings().adInterstitialUnit});
}

void MediationPennant::UpdateConsent(bool isConsent) {
    Sdk().SetConsent(isConsent);
}

void MediationPennant::CreateBanner(const std::string& adUnitId, bool isAdaptive) {
    sdk::BannerOptions options;
    if (isAdaptive) options.extras["adaptive_banner"] = "true";
    _bannerAdUnitId = adUnitId;
    Sdk().CreateBanner(adUnitId, options);
}

bool MediationPennant::ShowBannerAd(const std::string& placementName) {
    if (_bannerAdUnitId) Sdk().ShowBanner(*_bannerAdUnitId, placementName);
    return _bannerAdUnitId.has_value();
}

void MediationPennant::HideBannerAd() {
    if (_bannerAdUnitId) Sdk().HideBanner(*_bannerAdUnitId);
}

bool MediationPennant::IsReady(const Unit& unit) {
    return !unit.adUnitId.empty() && Sdk().IsReady(unit.adUnitId);
}

bool MediationPennant::Show(const Unit& unit, const std::string& placementName) {
    return IsReady(unit) && Sdk().Show(unit.kind, unit.adUnitId, placementName);
}

void MediationPennant::OnSdkStarted() {
    GDPRApplies() = false;
    UpdateConsent(true);
    _interstitial.adUnitId = Settings().adInterstitialUnit;
    _rewarded.adUnitId = Settings().adRewardedUnit;
    Load(_interstitial, kLoadDelay);
    Load(_rewarded, kLoadDelay);
}

void MediationPennant::OnReport(const std::string& adUnitId, sdk::AdReport report) {
    if (adUnitId == _interstitial.adUnitId) {
        OnUnitReport(_interstitial, report);
    } else if (adUnitId == _rewarded.adUnitId) {
        OnUnitReport(_rewarded, report);
    } else if (adUnitId == _bannerAdUnitId && report == sdk::AdReport::Loaded) {
        BannerAdLoadedEvent();
    }
}

void MediationPennant::OnUnitReport(Unit& unit, sdk::AdReport report) {
    switch (report) {
        case sdk::AdReport::Loaded:
            unit.retryAttempt = 0;
            (unit.kind == sdk::AdKind::Rewarded ? RewardedAdLoadedEvent : InterstitialAdLoadedEvent)();
            break;
        case sdk::AdReport::LoadFailed:
            unit.retryAttempt = std::min(unit.retryAttempt + 1, kLongestBackOff);
            Load(unit, static_cast<float>(1 << unit.retryAttempt));
            break;
        case sdk::AdReport::DisplayFailed:
            Load(unit, kLoadDelay);
            AdDisplayFailedEvent();
            break;
        case sdk::AdReport::Displayed:
            // A reward that came too late for the previous advertisement must not count for this one.
            unit.rewaded = false;
            KeepScreenAwake(true);
            break;
        case sdk::AdReport::Rewarded:
            unit.rewaded = true;
            break;
        case sdk::AdReport::Hidden:
            OnHidden(unit);
            break;
    }
}

void MediationPennant::OnHidden(const Unit& unit) {
    if (unit.kind == sdk::AdKind::Rewarded) {
        StartRoutine(CheckReward());
    } else {
        InterstitialAdClosedEvent();
        Load(unit, kLoadDelay);
    }
    KeepScreenAwake(false);
}

Routine MediationPennant::CheckReward() {
    co_await Seconds(kRewardGrace);
    RewardedAdClosedEvent(_rewarded.rewaded);
    Load(_rewarded, kLoadDelay);
}

void MediationPennant::Load(const Unit& unit, float delay) {
    StartRoutine(LoadAfter(unit.adUnitId, delay));
}

}  // namespace TidyKit::Pennant
