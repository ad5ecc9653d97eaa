/*
 * Keeps one interstitial and one rewarded unit loaded and turns the reports of the SDK into the
 * events of PennantBase. Init subscribes and starts the SDK; OnSdkStarted fills in the unit ids
 * and schedules the first loads. From then on the reports drive a cycle: a failed load, a failure
 * to display and a close each schedule the next load. OnReport sorts the reports by unit id. A
 * rewarded close is held back briefly by CheckReward, because the reward may follow it.
 */
#include "services/ads/mediation/mediation_pennant.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/core/service.h"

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
    return engine::Service<sdk::Advertisements>();
}

// The ids are empty until OnSdkStarted, so before that the answer is false without asking the SDK.
bool IsUnitReady(const std::string& adUnitId) {
    return !adUnitId.empty() && Sdk().IsReady(adUnitId);
}

// Counts a failed load, and gives the seconds until the next one.
float BackOff(int& retryAttempt) {
    // Starting from 0, failures in a row give 2, 4, 8, 16, 32 and 64 s, then 64 s each time. A
    // successful load sets the count back to 0.
    retryAttempt = std::min(retryAttempt + 1, kLongestBackOff);
    return static_cast<float>(1 << retryAttempt);
}

// The id is taken by value, because the routine goes on after its caller has returned and a
// reference might not last through the wait.
Routine LoadAfter(std::string adUnitId, float delay) {
    co_await Seconds(delay);
    Sdk().Load(adUnitId);
}

}  // namespace

bool& MediationPennant::GDPRApplies() {
    return Global<Regulations>().gdprApplies;
}

void MediationPennant::Init() {
    // Both handlers are added before Start, so that no report can come before there is someone to
    // hear it.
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
    // Set before the SDK is asked, so that OnReport already knows the id when the banner reports
    // that it has loaded. It replaces an earlier banner here without hiding that one.
    banner = Banner{adUnitId};
    Sdk().CreateBanner(adUnitId, options);
}

bool MediationPennant::ShowBannerAd(const std::string& placementName) {
    if (banner) Sdk().ShowBanner(banner->bannerAdUnitId, placementName);
    // Tells whether a banner has been created, not whether the SDK has put it on screen.
    return banner.has_value();
}

void MediationPennant::HideBannerAd() {
    if (banner) Sdk().HideBanner(banner->bannerAdUnitId);
}

bool MediationPennant::IsInterstitialAdAvailable(const std::string& /*placementName*/) const {
    return IsUnitReady(interstitial.adUnitId);
}

bool MediationPennant::IsRewardedAdAvailable(const std::string& /*placementName*/) const {
    return IsUnitReady(rewarded.adUnitId);
}

bool MediationPennant::ShowInterstitialAd(const std::string& placementName) {
    // Readiness is checked again here, so a caller that skipped the availability check gets false
    // and Show is not called.
    return IsUnitReady(interstitial.adUnitId) &&
           Sdk().Show(sdk::AdKind::Interstitial, interstitial.adUnitId, placementName);
}

bool MediationPennant::ShowRewardedAd(const std::string& placementName) {
    return IsUnitReady(rewarded.adUnitId) && Sdk().Show(sdk::AdKind::Rewarded, rewarded.adUnitId, placementName);
}

void MediationPennant::OnSdkStarted() {
    GDPRApplies() = false;
    UpdateConsent(true);
    // The ids must be in place before the loads are scheduled, because LoadAfter copies the id at
    // the call and not after the delay. The new values also set the retry counts to 0.
    interstitial = {Settings().adInterstitialUnit};
    rewarded = {Settings().adRewardedUnit};
    LoadInterstitial(kLoadDelay);
    LoadRewardedAd(kLoadDelay);
}

// Reports for unknown ids are dropped, and of a banner only Loaded is passed on.
void MediationPennant::OnReport(const std::string& adUnitId, sdk::AdReport report) {
    if (adUnitId == interstitial.adUnitId) {
        OnInterstitialReport(report);
    } else if (adUnitId == rewarded.adUnitId) {
        OnRewardedReport(report);
    } else if (banner && adUnitId == banner->bannerAdUnitId && report == sdk::AdReport::Loaded) {
        BannerAdLoadedEvent();
    }
}

void MediationPennant::OnInterstitialReport(sdk::AdReport report) {
    switch (report) {
        case sdk::AdReport::Loaded:
            interstitial.retryAttempt = 0;
            return InterstitialAdLoadedEvent();
        case sdk::AdReport::LoadFailed:
            return LoadInterstitial(BackOff(interstitial.retryAttempt));
        case sdk::AdReport::DisplayFailed:
            // No Hidden report is counted on after a failure to display, so the next load is
            // scheduled here.
            LoadInterstitial(kLoadDelay);
            return AdDisplayFailedEvent();
        case sdk::AdReport::Displayed:
            return KeepScreenAwake(true);
        // An interstitial carries no reward; ADManager passes true for its close anyway.
        case sdk::AdReport::Rewarded:
            return;
        case sdk::AdReport::Hidden:
            InterstitialAdClosedEvent();
            LoadInterstitial(kLoadDelay);
            return KeepScreenAwake(false);
    }
}

void MediationPennant::OnRewardedReport(sdk::AdReport report) {
    switch (report) {
        case sdk::AdReport::Loaded:
            rewarded.retryAttempt = 0;
            return RewardedAdLoadedEvent();
        case sdk::AdReport::LoadFailed:
            return LoadRewardedAd(BackOff(rewarded.retryAttempt));
        case sdk::AdReport::DisplayFailed:
            LoadRewardedAd(kLoadDelay);
            return AdDisplayFailedEvent();
        case sdk::AdReport::Displayed:
            // A reward that came too late for the previous advertisement must not count for this one.
            rewarded.rewaded = false;
            return KeepScreenAwake(true);
        case sdk::AdReport::Rewarded:
            rewarded.rewaded = true;
            return;
        case sdk::AdReport::Hidden:
            // The close is not announced yet, as `rewaded` may still change. The screen may go to
            // sleep again without waiting for that.
            StartRoutine(CheckReward());
            return KeepScreenAwake(false);
    }
}

// If Rewarded comes 0.02 s after Hidden, the event after 0.05 s carries true. If it comes after
// 0.08 s, the event has already gone out with false. The next load is scheduled only here, so it
// starts about 10.05 s after Hidden.
Routine MediationPennant::CheckReward() {
    co_await Seconds(kRewardGrace);
    RewardedAdClosedEvent(rewarded.rewaded);
    LoadRewardedAd(kLoadDelay);
}

void MediationPennant::LoadInterstitial(float delay) {
    StartRoutine(LoadAfter(interstitial.adUnitId, delay));
}

void MediationPennant::LoadRewardedAd(float delay) {
    StartRoutine(LoadAfter(rewarded.adUnitId, delay));
}

}  // namespace TidyKit::Pennant
