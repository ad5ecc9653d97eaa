// What the result screen pays for a rewarded advertisement.
#include <utility>

#include "data/commands/lobby_play_data.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "frame/boot/game_manager.h"
#include "play/result/ingame_result_ui.h"
#include "services/ads/rewarded_offer.h"
#include "ui/message/instance_message_utility.h"

namespace SW {
namespace {

constexpr int kBonusGoldFactor = 3;

}  // namespace

void IngameResultUI::OnClickClearBounusAD() {
    if (TakePress()) PlayRewardAdVideo(RewardAdType::BonusGoldTriple, BIND(this, IngameResultUI::TripleBonusGold));
}

// A close tap counts only while no press is taken. Once the advertisement button holds the press,
// the advertisement's outcome decides the offer instead.
void IngameResultUI::OnClickClearBonusAdClose() {
    if (!_playBtnOneTimePushCheck.IsTaken()) _offer.Give(false);
}

// With _getClearBonusGold at 40, the wallet gets 2 * 40 = 80 more and the field becomes 120.
void IngameResultUI::TripleBonusGold() {
    // The run has granted it once already.
    DataManager::PlayerInfo().ChangeWallet(Currency::Gold, (kBonusGoldFactor - 1) * _getClearBonusGold);
    OffLineDataManager::Instance().SaveGameData();
    // Multiplied only after the wallet change, which needs the single amount, and before the offer
    // is answered, since the sequence then counts this field up into the gold widget.
    _getClearBonusGold *= kBonusGoldFactor;
    ShowBonusGold();
    _offer.Give(true);
    SWUtility::InstanceMessageUtility::Toast("MSG_GET_TRIPLE");
}

void IngameResultUI::OnClickLuckyBoxAd() {
    if (TakePress()) PlayRewardAdVideo(RewardAdType::LuckyBox, BIND(this, IngameResultUI::OpenLuckyBox));
}

void IngameResultUI::OnClickFreeAdReward() {
    // The count is tested before the press is taken, so an empty count leaves the press free.
    // RequireNetwork comes last because it gives the press back itself.
    if (DataManager::PlayerInfo().ADFreeRubyCount <= 0 || !TakePress() || !RequireNetwork()) return;
    BlockInput(true);
    PlayRewardAdVideo(RewardAdType::GetFreeRuby, [] { PlayDataManager::Lobby().AdFreeRuby(); });
}

void IngameResultUI::PlayDataResultCallback(PlayDataCode code, short result) {
    if (code != LOBBY::AD_FREE_RUBY || result != kResultDone) return;
    if (DataManager::PlayerInfo().ADFreeRubyCount <= 0) _adFreeRubyAppearMoveObject->DisAppearAction();
    BlockInput(false);
}

// Offline, it says so and gives the press back.
bool IngameResultUI::RequireNetwork() {
    if (GameManager::IsOnLine()) return true;
    SWUtility::InstanceMessageUtility::Toast("OFFLINE_MSG_02");
    ReleasePress();
    return false;
}

void IngameResultUI::PlayRewardAdVideo(RewardAdType type, Action reward) {
    // EndAdvertisement runs before the reward. The reward may let the sequence go on, which blocks
    // input again, and a later EndAdvertisement could lift that block.
    const auto rewarded = [this, reward = std::move(reward)] {
        _isShowRewardAd = true;
        EndAdvertisement();
        reward();
    };
    // A broken service must not hold up the sequence.
    const auto failed = [this] {
        _offer.Close();
        EndAdvertisement();
    };
    // The plain EndAdvertisement leaves the offer open, so the player can press again; only a
    // failure closes it.
    OfferRewardedAd(this, type, rewarded, BIND(this, IngameResultUI::EndAdvertisement), failed);
}

void IngameResultUI::EndAdvertisement() {
    ReleasePress();
    BlockInput(false);
}

}  // namespace SW
