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

constexpr float kBeforePopup = 0.1f;
constexpr float kAfterLevelUp = 0.2f;

}  // namespace

Routine IngameResultUI::OpenBonusBoxes() {
    co_await Seconds(kBeforePopup);
    if (const auto popup = BonusBoxOpenPopupUI::CreatePopup()) {
        _otherPopupOpen = true;
        popup->Open(_run.musicIndex, _run.bonusBoxGroups, Tie(this, [this](int ap, int gold, int ruby, bool usedAd) {
                        _boxGains = {.ap = ap, .gold = gold, .ruby = ruby};
                        _isShowRewardAd = usedAd;
                        logf("상자보상 Ap: {0}, Gold: {1}, Ruby: {2}", ap, gold, ruby);
                        CloseOtherPopupUI();
                    }));
    }
    co_await Until([this] { return !_otherPopupOpen; });
}

Routine IngameResultUI::OpenLevelUp() {
    co_await Seconds(kBeforePopup);
    _myAp->ShowMaximumOf(std::nullopt);
    if (const auto popup = LevelUpPopupUI::CreatePopup()) {
        _otherPopupOpen = true;
        popup->Open(_run.levelUpRewardGold, _run.levelUpRewardAp, Tie(this, [this](int ap, int gold, bool usedAd) {
                        AddToWallet({.ap = ap, .gold = gold}, false);
                        _isShowRewardAd = usedAd;
                        CloseOtherPopupUI();
                    }));
    }
    co_await Until([this] { return !_otherPopupOpen; });
    co_await Seconds(kAfterLevelUp);
}

void IngameResultUI::OpenLuckyBox() {
    _luckyBoxAdBtnObject->SetActive(false);
    const auto popup = LuckyBoxPopupUI::CreatePopup();
    _clearBonusAdWaitFlag = static_cast<bool>(popup);
    if (!popup) return;
    popup->Open(Tie(this, [this](int ap, int gold, int ruby) {
        _clearBonusAdWaitFlag = false;
        StartRoutine(GetPointAnimation({.ap = ap, .gold = gold, .ruby = ruby}));
    }));
}

void IngameResultUI::OpenSecretSong() const {
    if (const auto popup = SecretMusicUnLockPop::CreatePopup()) popup->OpenPop(_nextMusicIndex);
}

void IngameResultUI::OnClickMusicRanking() {
    if (const auto popup = MusicRankingPop::CreatePopup()) popup->OpenPop(_run.musicIndex);
}

void IngameResultUI::OnClickShare() {
    if (const auto popup = RankingSharePop::CreatePopup()) popup->OpenPop(SharePopType::Music_Rank, _run.musicIndex);
}

}  // namespace SW
