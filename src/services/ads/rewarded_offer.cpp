#include "services/ads/rewarded_offer.h"

namespace SW {
namespace {

Routine AnswerNextFrame(Action answer) {
    co_await NextFrame();
    answer();
}

}  // namespace

bool OfferRewardedAd(Ref<Component> owner, RewardAdType type, Action rewarded, Action declined, Action failed) {
    const Ref<ADManager> ads = ADManager::Instance();
    const Action grant = Tie(owner, std::move(rewarded));
    const Action decline = Tie(owner, std::move(declined));
    const Action fail = failed ? Action(Tie(owner, std::move(failed))) : decline;
    const auto onClosed = [ads, grant, decline](bool isEarned, RewardAdType /*type*/) {
        // On the manager, so that the reward is not lost with a list cell that has been switched off meanwhile.
        ads->StartRoutine(AnswerNextFrame(isEarned ? grant : decline));
    };
    const auto onError = [ads, fail](const std::string& /*message*/) {
        ads->ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        fail();
    };

    if (ads->IsPlayAD()) {
        fail();
        return false;
    }
    if (!ads->IsValidAd(AdFormat::REWARDED_VIDEO)) {
        ads->ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        decline();
        return false;
    }
    return ads->ShowAd(AdFormat::REWARDED_VIDEO, type, {}, onClosed, onError, true);
}

}  // namespace SW
