/*
 * Builds the panels in code: a banner strip at the bottom and a full-screen panel with a text and
 * three buttons. Both panels start hidden, and the show calls switch them on.
 */
#include "services/ads/trial/fake_pennant.h"
#include "ui/layout/layout.h"

namespace TidyKit::Pennant {

void FakeAdsController::BuildPanels() {
    using namespace ui;
    const Ref<Object> canvas = ScreenCanvas("FakeAds", theme::kAdvertisementOrder);
    // Under the controller's object, so that the canvas goes with it from scene to scene.
    canvas->SetParent(Owner());

    BannerAd = ObjectOf(Put(canvas, AtBottom().Sized(0, theme::kBottomBarHeight), Hidden(Blocker(theme::kNight))));
    Put(BannerAd, AtCentre(), Label("Banner", theme::kHeading.OnDark()));

    FullScrrenAd = ObjectOf(Put(canvas, Stretch(), Hidden(Blocker(theme::kInk))));
    const Column body(FullScrrenAd, AtCentre(), {.width = 560});
    TextFullScreen = body.Add(Paragraph("", theme::kHeading.OnDark()));
    const auto addButton = [&body](const char* caption, Action action) {
        return ObjectOf(body.Add(SecondaryButton(Plain(caption), std::move(action))));
    };
    // All three buttons are made here, and Open leaves either the first two or the last one
    // active.
    ButtonWatchVideo = addButton("Watch", BIND(this, FakeAdsController::CloseRewardedVideo, true));
    ButtonCloseRewarded = addButton("Close", BIND(this, FakeAdsController::CloseRewardedVideo, false));
    ButtonCloseInterstitial = addButton("Close", BIND(this, FakeAdsController::CloseInterstitial));
}

}  // namespace TidyKit::Pennant
