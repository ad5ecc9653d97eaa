/*
 * Shows the trial advert twice and presses a different button each time: the first must report the
 * advert as watched, the second as not, and either must close the panel.
 */
#include "app/wiring.h"
#include "playtest/look.h"
#include "services/ads/mediation/pennant.h"
#include "services/ads/trial/fake_pennant.h"
#include "support/fixtures/engine_test.h"

namespace TidyKit::Pennant {
namespace {

using TrialService = support::EngineTest;

TEST_F(TrialService, ItsPanelsButtonsDecideTheReward) {
    app::InstallServices();
    auto& service = engine::NewObject("Service").Add<FakePennant>();
    service.Init();
    std::vector<bool> results;
    service.RewardedAdClosedEvent.Add([&](bool watched) { results.push_back(watched); });
    for (const int button : {0, 1}) {
        ASSERT_TRUE(service.ShowRewardedAd(""));
        Step(2);
        // Buttons are measured from the top of the screen and taps from the bottom, hence the
        // flip.
        Tap(platform::FlipY(playtest::ShownButtons().at(button).rect.Center()));
        EXPECT_THAT(playtest::ShownButtons(), testing::IsEmpty());
    }
    EXPECT_THAT(results, testing::ElementsAre(true, false));
    EXPECT_FALSE(Pennant::IsRewardedAdAvailable("")) << "the facade does not pick it up";
}

}  // namespace
}  // namespace TidyKit::Pennant
