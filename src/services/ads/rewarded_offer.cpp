#include "services/ads/rewarded_offer.h"

namespace SW {
namespace {

Routine AnswerNextFrame(Action answer) {
    co_await NextFrame();
    answer();
}

}  // namespace

bool OfferRewardedAd(Ref<Component> owner, RewardAdType type, Action rewarded, Action declined) {
    const Ref<ADManager> ads = ADManager::Instance();
    const Action grant = Tie(owner, std::move(rewarded));
    const Action decline = Tie(owner, std::move(declined));
    const auto onClosed = [ads, grant, decline](bool isEarned, RewardAdType /*type*/) {
        // On the manager, so that the reward is not lost with a list cell that has been switched off meanwhile.
        ads->StartRoutine(AnswerNextFrame(isEarned ? grant : decline));
    };
    const auto onError = [ads, decline](const std::string& /*message*/) {
        ads->ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        decline();
    };

    if (ads->IsPlayAD()) {
        decline();
        return false;
    }
    if (!ads->IsValidAd(AdFormat::REWARDED_VIDEO)) {
        onError({});
        return false;
    }
    return ads->ShowAd(AdFormat::REWARDED_VIDEO, type, {}, onClosed, onError, true);
}

}  // namespace SW
