#include "services/ads/rewarded_offer.h"

#include "frame/logging/common_debug.h"

namespace SW {
namespace {

Routine ActNextFrame(Action action) {
    co_await NextFrame();
    action();
}

}  // namespace

void OfferRewardedAd(Component& screen, RewardAdType type, Action rewarded, Action declined) {
    const Ref<ADManager> ads = ADManager::Instance();
    if (ads->IsPlayAD()) return declined();
    if (!ads->IsValidAd(AdFormat::REWARDED_VIDEO)) {
        ads->ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        return declined();
    }
    const auto closed = [&screen, rewarded = std::move(rewarded), declined](bool rewardResult, RewardAdType) {
        screen.StartRoutine(ActNextFrame(rewardResult ? rewarded : declined));
    };
    const auto failed = [declined](const std::string& message) {
        CommonDebug::Log(message);
        declined();
    };
    ads->ShowAd(AdFormat::REWARDED_VIDEO, type, {}, Tie(screen, closed), Tie(screen, failed), /*isLoading=*/true);
}

}  // namespace SW
