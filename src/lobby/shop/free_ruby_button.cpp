/*
 * Switches the button between the offer and a count-down, and runs the advertisement that earns
 * the rubies. Refresh draws either state from the player's data, and the count-down calls it again
 * when it ends.
 */
#include "lobby/shop/free_ruby_button.h"

#include "base/text/format.h"
#include "data/commands/lobby_play_data.h"
#include "data/player/data_manager.h"
#include "frame/boot/game_manager.h"
#include "lobby/songs/count_down.h"
#include "services/ads/rewarded_offer.h"

namespace SW {
namespace {

bool HasFreeRuby() {
    return DataManager::PlayerInfo().IsValidADFreeRuby();
}

base::TimeSpan TimeToFreeRuby() {
    return DataManager::PlayerInfo().NextADFreeRubyRemaindTime();
}

}  // namespace

void FreeRubyButton::Refresh() {
    // Refresh can come while a count-down runs; stopping it first keeps two from writing to the
    // same text.
    _adFreeRubyRemainTimeCoroutine.Stop();
    const bool isOffered = HasFreeRuby();
    _adButton->interactable = true;
    _adEnableGroup->SetActive(isOffered);
    _adDisbleGroup->SetActive(!isOffered);
    _remainCountGroup->SetActive(isOffered && (_showsCountOffline || GameManager::IsOnLine()));
    _remainCountTxt->SetText(base::ToString(DataManager::PlayerInfo().ADFreeRubyCount));
    // An inactive object starts no count-down here; OnEnable calls Refresh again.
    if (isOffered || !Owner().IsActiveInHierarchy()) return;
    _adFreeRubyRemainTimeCoroutine =
        StartRoutine(CountDown(_remainTimeTxt, TimeToFreeRuby, HasFreeRuby, BIND(this, FreeRubyButton::Refresh)));
}

void FreeRubyButton::WatchAdvertisement() {
    if (!HasFreeRuby()) return;
    _adButton->interactable = false;
    const Action release = Tie(this, [this] { _adButton->interactable = true; });
    const auto pay = [release] {
        // Released before the command, because a failed result doesn't lead to Refresh.
        release();
        PlayDataManager::Lobby().AdFreeRuby();
    };
    OfferRewardedAd(*this, RewardAdType::GetFreeRuby, pay, release);
}

void FreeRubyButton::PlayDataResultCallback(PlayDataCode /*code*/, short result) {
    if (result == kResultDone && IsActiveAndEnabled()) Refresh();
}

}  // namespace SW
