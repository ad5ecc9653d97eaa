/*
 * Decides when an interstitial is due and shows it for a screen. The count lives in ADManager,
 * where rewarded closes raise it too.
 */
#include "services/ads/interstitial_pacing.h"

#include <string>
#include <utility>

#include "data/lookups/key_value_info_utility.h"
#include "frame/boot/game_manager.h"
#include "frame/logging/common_debug.h"
#include "frame/utility/wait_second.h"
#include "services/ads/ad_manager.h"

namespace SW::InterstitialPacing {

void CountPlay() {
    ++ADManager::Instance()->_playAdCount;
}

bool IsDue() {
    const Ref<ADManager> ads = ADManager::Instance();
    // The comparison is strict: at a rate of 3, the count must reach 4.
    return ads->_playAdCount > SWUtility::KeyValueInfoUtility::GetValue<int>("RESULT_INTERSTITIAL_AD_RATE") &&
           GameManager::IsOnLine() && ads->IsValidAd(AdFormat::INTERSTITIAL);
}

void Show(Component& screen, Action closed, Action failed) {
    const Ref<ADManager> ads = ADManager::Instance();
    // ShowAd calls nothing while another advertisement is up, so `failed` has to be run from here.
    if (ads->IsPlayAD()) return failed();
    const auto onClosed = [&screen, closed = std::move(closed)](bool, RewardAdType) {
        // ADManager is still in its playing state while it runs this callback. The routine puts
        // `closed` off until that state has been left, so the screen may show another
        // advertisement from it.
        screen.StartRoutine(SWUtility::EnumeratorUtility::WaitForSecond(closed, 0));
    };
    const auto onError = [failed = std::move(failed)](const std::string& message) {
        CommonDebug::Log(message);
        failed();
    };
    // Reset before the outcome is known, so a failed attempt also starts the count again.
    ads->_playAdCount = 0;
    ads->ShowAd(AdFormat::INTERSTITIAL, RewardAdType::GamePlayCount, {}, Tie(screen, onClosed), Tie(screen, onError),
                /*isLoading=*/true);
}

}  // namespace SW::InterstitialPacing
