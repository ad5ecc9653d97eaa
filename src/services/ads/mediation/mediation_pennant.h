// The real advertisement service: one interstitial and one rewarded unit, which it keeps loaded by itself.
#pragma once

#include <optional>
#include <string>

#include "sdk/ads/advertisements.h"
#include "services/ads/mediation/pennant_base.h"

namespace TidyKit::Pennant {

// Its waits are in game time, so they stand still while the game is paused.
class MediationPennant : public PennantBase {
public:
    static bool& GDPRApplies();

    void Init() override;
    void UpdateConsent(bool isConsent) override;

    void CreateBanner(const std::string& adUnitId, bool isAdaptive);
    bool ShowBannerAd(const std::string& placementName) override;
    void HideBannerAd() override;
    bool ShowInterstitialAd(const std::string& placementName) override;
    bool ShowRewardedAd(const std::string& placementName) override;
    bool IsBannerAdAvailable(const std::string& /*placementName*/) const override { return banner.has_value(); }
    bool IsInterstitialAdAvailable(const std::string& placementName) const override;
    bool IsRewardedAdAvailable(const std::string& placementName) const override;

    // The SDK reports on the main thread already.
    static void RunOnMainThread(const Action& action) { action(); }

private:
    struct Banner {
        std::string bannerAdUnitId;
    };
    struct Interstitial {
        std::string adUnitId;
        int retryAttempt = 0;
    };
    struct Rewarded {
        std::string adUnitId;
        int retryAttempt = 0;
        bool rewaded = false;
    };

    void OnSdkStarted();
    void OnReport(const std::string& adUnitId, sdk::AdReport report);
    void OnInterstitialReport(sdk::AdReport report);
    void OnRewardedReport(sdk::AdReport report);
    Routine CheckReward();
    void LoadInterstitial(float delay);
    void LoadRewardedAd(float delay);

    std::optional<Banner> banner;
    // Both have an empty id until the SDK has started.
    Interstitial interstitial;
    Rewarded rewarded;
};

}  // namespace TidyKit::Pennant
