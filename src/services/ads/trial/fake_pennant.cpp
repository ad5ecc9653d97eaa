/*
 * Stands in for an advertisement service with plain panels. A show call raises a panel, a button
 * press closes it, and the close travels from the controller's signal to the matching event of
 * PennantBase. Init fetches the controller that the show and hide calls go through, so it has to
 * run first.
 */
#include "services/ads/trial/fake_pennant.h"

#include "engine/core/build.h"

namespace TidyKit::Pennant {

void FakeAdsController::OnWake() {
    SingletonMonobehavior::OnWake();
    // A FullScrrenAd that is already set stands for the whole set of panels, and nothing is built.
    if (!FullScrrenAd) engine::Build([this] { BuildPanels(); });
}

void FakeAdsController::Open(const std::string& text, bool isRewarded) const {
    TextFullScreen->SetText(text);
    ButtonCloseInterstitial->SetActive(!isRewarded);
    ButtonCloseRewarded->SetActive(isRewarded);
    ButtonWatchVideo->SetActive(isRewarded);
    FullScrrenAd->SetActive(true);
}

void FakeAdsController::CloseInterstitial() {
    OnInterstitialClosed();
    FullScrrenAd->SetActive(false);
}

void FakeAdsController::CloseRewardedVideo(bool watched) {
    OnRewardedVideoClosed(watched);
    FullScrrenAd->SetActive(false);
}

void FakePennant::Init() {
    PennantBase::Init();
    _controller = FakeAdsController::Instance();
    // Tied to this service, because the controller is a separate object that may outlive it. Each
    // Init adds both listeners again, so a second call would report each close twice.
    _controller->OnInterstitialClosed.Add(Tie(this, [this] { InterstitialAdClosedEvent(); }));
    _controller->OnRewardedVideoClosed.Add(Tie(this, [this](bool watched) { RewardedAdClosedEvent(watched); }));
}

bool FakePennant::ShowBannerAd(const std::string& /*placementName*/) {
    _controller->BannerAd->SetActive(true);
    return true;
}

void FakePennant::HideBannerAd() {
    _controller->BannerAd->SetActive(false);
}

bool FakePennant::ShowInterstitialAd(const std::string& /*placementName*/) {
    _controller->ShowInterstitial();
    return true;
}

bool FakePennant::ShowRewardedAd(const std::string& /*placementName*/) {
    _controller->ShowRewardedVideo();
    return true;
}

}  // namespace TidyKit::Pennant
