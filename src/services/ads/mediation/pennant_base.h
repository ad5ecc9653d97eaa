// The base of the advertisement services that the mediation facade can run. By itself it has nothing to show.
#pragma once

#include <string>

#include "frame/vocabulary.h"

namespace TidyKit::Pennant {

struct PennantEvents {
    Signal<> InterstitialAdClosedEvent;
    Signal<bool /*isRewardEarned*/> RewardedAdClosedEvent;
    Signal<> BannerAdLoadedEvent;
    Signal<> InterstitialAdLoadedEvent;
    Signal<> RewardedAdLoadedEvent;
    // Takes the place of the closed event for an advertisement that was started but never appeared.
    Signal<> AdDisplayFailedEvent;
};

class PennantBase : public Component, public PennantEvents {
public:
    void OnWake() override { Owner().KeepAcrossScenes(); }

    virtual void Init();
    virtual void UpdateConsent(bool /*isConsent*/) {}

    virtual bool ShowBannerAd(const std::string& /*placementName*/) { return false; }
    virtual void HideBannerAd() {}
    virtual bool ShowInterstitialAd(const std::string& /*placementName*/) { return false; }
    virtual bool ShowRewardedAd(const std::string& /*placementName*/) { return false; }

    virtual bool IsBannerAdAvailable(const std::string& /*placementName*/) const { return false; }
    virtual bool IsInterstitialAdAvailable(const std::string& /*placementName*/) const { return false; }
    virtual bool IsRewardedAdAvailable(const std::string& /*placementName*/) const { return false; }
};

}  // namespace TidyKit::Pennant
