// The lobby's popups that the result screen opens. One whose template is missing is skipped.
#include "lobby/boxes/bonus_box_open_popup_ui.h"
#include "lobby/boxes/lucky_box_popup_ui.h"
#include "lobby/level_up/level_up_popup_ui.h"
#include "lobby/ranking/music_ranking_pop.h"
#include "lobby/ranking/ranking_share_pop.h"
#include "lobby/song_popups/secret_music_unlock_pop.h"
#include "lobby/wallet/my_ap.h"
#include "play/result/ingame_result_ui.h"

namespace SW {
namespace {

// In seconds: a short breath before a bonus-box or level-up popup, and a longer one after the
// level-up.
constexpr float kBeforePopup = 0.1f;
constexpr float kAfterLevelUp = 0.2f;

}  // namespace

// A popup that goes without an answer leaves the gains as the run granted them.
Routine IngameResultUI::OpenBonusBoxes() {
    co_await Seconds(kBeforePopup);
    const auto popup = BonusBoxOpenPopupUI::CreatePopup();
    if (!popup) co_return;
    const engine::Answer<BonusBoxOpenPopupUI::Outcome> closed = popup->Open(_run.musicIndex, _run.bonusBoxGroups);
    co_await closed.Given();
    // The wait can also end without an answer, and then there is no value to read. _boxGains keeps
    // what it held before.
    if (!closed.IsGiven()) co_return;
    const auto& [ap, gold, ruby, usedAd] = closed.Value();
    _boxGains = {.ap = ap, .gold = gold, .ruby = ruby};
    // Having watched an advertisement in the popup spares the player the interstitial on the way
    // out.
    _isShowRewardAd = usedAd;
    logf("상자보상 Ap: {0}, Gold: {1}, Ruby: {2}", ap, gold, ruby);
}

Routine IngameResultUI::OpenLevelUp() {
    co_await Seconds(kBeforePopup);
    // Lets go of the heart maximum held since ShowHeartMaximumBeforeRun, so the new one appears
    // along with the popup.
    _myAp->ShowMaximumOf(std::nullopt);
    // The run's own rewards are the fallback, for a missing template or a popup without an answer.
    // If the run gave 100 gold and the popup reports 200, the wallet display gains 200.
    Gains shown{.ap = _run.levelUpRewardAp, .gold = _run.levelUpRewardGold};
    if (const auto popup = LevelUpPopupUI::CreatePopup()) {
        const engine::Answer<LevelUpPopupUI::Outcome> closed =
            popup->Open(_run.levelUpRewardGold, _run.levelUpRewardAp);
        co_await closed.Given();
        if (closed.IsGiven()) {
            shown = {.ap = closed.Value().ap, .gold = closed.Value().gold};
            _isShowRewardAd = closed.Value().isAdReward;
        }
    }
    AddToWallet(shown, false);
    co_await Seconds(kAfterLevelUp);
}

void IngameResultUI::OpenLuckyBox() {
    // Hidden at once, so a second press cannot open another box.
    _luckyBoxAdBtnObject->SetActive(false);
    StartRoutine(ShowLuckyBox());
}

// The offer is over once the box has closed.
Routine IngameResultUI::ShowLuckyBox() {
    const auto popup = LuckyBoxPopupUI::CreatePopup();
    if (!popup) {
        // Nothing was taken, but the opening sequence is waiting on this offer and must be
        // released.
        _offer.Close();
        co_return;
    }
    const engine::Answer<LuckyBoxPopupUI::Outcome> closed = popup->Open();
    co_await closed.Given();
    // Given before the gains are counted up, so the sequence need not wait for that animation. It
    // is given even when the popup closed without an answer.
    _offer.Give(true);
    if (!closed.IsGiven()) co_return;
    const auto& [ap, gold, ruby] = closed.Value();
    co_await GetPointAnimation({.ap = ap, .gold = gold, .ruby = ruby});
}

void IngameResultUI::OpenSecretSong() const {
    // The next song is passed on, not the one just played. OnClickNextStage frees the press lock
    // straight after, so the screen's buttons work again whether or not a popup came up.
    if (const auto popup = SecretMusicUnLockPop::CreatePopup()) popup->OpenPop(_nextMusicIndex);
}

void IngameResultUI::OnClickMusicRanking() {
    if (const auto popup = MusicRankingPop::CreatePopup()) popup->OpenPop(_run.musicIndex);
}

void IngameResultUI::OnClickShare() {
    if (const auto popup = RankingSharePop::CreatePopup()) popup->OpenPop(SharePopType::Music_Rank, _run.musicIndex);
}

}  // namespace SW
