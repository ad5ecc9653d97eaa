// An advertisement service for trying screens out: always available, and closed by hand. The game never selects it.
#pragma once

#include <string>

#include "services/ads/mediation/pennant_base.h"
#include "services/ads/trial/singleton_monobehavior.h"
#include "ui/text/common_text.h"

namespace TidyKit::Pennant {

// Owns the panels and turns button presses into the two close signals. It knows nothing of
// FakePennant, which calls it to show and listens to it for the close.
class FakeAdsController : public Utils::SingletonMonobehavior<FakeAdsController> {
public:
    void ShowInterstitial() { Open("This is a Full screen ad, trust me!", false); }
    void ShowRewardedVideo() { Open("Howdy, I am a Rewarded ad. Click below to pretend you watched me ;)", true); }
    void CloseInterstitial();
    // Both buttons of a rewarded advertisement end here: Watch gives true, Close gives false.
    void CloseRewardedVideo(bool watched);

    void OnWake() override;
    // Matters for a controller that was found in a scene; one that Instance had to make is kept
    // already.
    void OnFirstFrame() override { Owner().KeepAcrossScenes(); }

    // One full-screen panel serves interstitial and rewarded alike. Open changes its text and its
    // buttons.
    Ref<Object> FullScrrenAd, BannerAd;
    Ref<Object> ButtonWatchVideo, ButtonCloseInterstitial, ButtonCloseRewarded;
    Ref<SW::UI::CommonText> TextFullScreen;
    Signal<> OnInterstitialClosed;
    Signal<bool /*watched*/> OnRewardedVideoClosed;

private:
    // For a controller that no scene has furnished.
    void BuildPanels();
    void Open(const std::string& text, bool isRewarded) const;
};

// Ignores the placement names, so any name shows the same panels.
class FakePennant : public PennantBase {
public:
    void Init() override;

    bool ShowBannerAd(const std::string& placementName) override;
    void HideBannerAd() override;
    bool ShowInterstitialAd(const std::string& placementName) override;
    bool ShowRewardedAd(const std::string& placementName) override;

    bool IsBannerAdAvailable(const std::string& /*placementName*/) const override { return true; }
    bool IsInterstitialAdAvailable(const std::string& /*placementName*/) const override { return true; }
    bool IsRewardedAdAvailable(const std::string& /*placementName*/) const override { return true; }

private:
    // Empty until Init.
    Ref<FakeAdsController> _controller;
};

}  // namespace TidyKit::Pennant
