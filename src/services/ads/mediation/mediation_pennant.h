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
    bool ShowInterstitialAd(const std::string& placementName) override { return Show(_interstitial, placementName); }
    bool ShowRewardedAd(const std::string& placementName) override { return Show(_rewarded, placementName); }

    bool IsBannerAdAvailable(const std::string& /*placementName*/) const override {
        return _bannerAdUnitId.has_value();
    }
    bool IsInterstitialAdAvailable(const std::string& /*placementName*/) const override {
        return IsReady(_interstitial);
    }
    bool IsRewardedAdAvailable(const std::string& /*placementName*/) const override { return IsReady(_rewarded); }

private:
    struct Unit {
        sdk::AdKind kind;
        // Empty until the SDK has started.
        std::string adUnitId;
        int retryAttempt = 0;
        bool rewaded = false;
    };

    static bool IsReady(const Unit& unit);
    static bool Show(const Unit& unit, const std::string& placementName);

    void OnSdkStarted();
    void OnReport(const std::string& adUnitId, sdk::AdReport report);
    void OnUnitReport(Unit& unit, sdk::AdReport report);
    void OnHidden(const Unit& unit);
    Routine CheckReward();
    void Load(const Unit& unit, float delay);

    std::optional<std::string> _bannerAdUnitId;
    Unit _interstitial{sdk::AdKind::Interstitial};
    Unit _rewarded{sdk::AdKind::Rewarded};
};

}  // namespace TidyKit::Pennant
