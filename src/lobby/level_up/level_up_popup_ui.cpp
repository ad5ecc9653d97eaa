/*
 * Runs the level-up popup from the reward page to the new songs and answers its caller on closing.
 * Open starts RewardPage, which waits on `_rewardDecision` until the player collects or an
 * advertisement ends, then plays the amounts into the wallet and moves on. NextPage starts
 * NewMusicPage, and Close gives the final amounts through `_closed`. `_curPage` lets the change of
 * page happen only once, and `_isValidClose` holds back an ordinary close while a page is still
 * building up.
 */
#include "lobby/level_up/level_up_popup_ui.h"

#include <algorithm>
#include <string>

#include "base/text/format.h"
#include "data/lookups/music_info_utility.h"
#include "data/options/option_data_manager.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "lobby/level_up/level_up_new_music_info_item.h"
#include "lobby/rating/rate_app_popup_ui.h"
#include "lobby/wallet/top_bar.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_manager.h"
#include "ui/message/instance_message_utility.h"

namespace SW {
namespace {

void SetAllActive(std::initializer_list<Ref<Object>> objects, bool active) {
    for (const Ref<Object>& object : objects) object->SetActive(active);
}

void ReportLevelUp(int level) {
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    analytics->LogEvent("LevelUp", "CurLv", std::to_string(level));
    // Level 2 is the first that can be reached by levelling up, so it has an event name of its
    // own.
    analytics->LogEvent(level == 2 ? "first_LevelUp" : base::Format("LevelUp_{0}", level));
}

void AskForRatingIfDue(int level) {
    // Asks at levels 3 and 5 only, and not once the RateApp option is set.
    if (OptionDataManager::Instance().RateApp() || (level != 3 && level != 5)) return;
    if (const Ref<RateAppPopupUI> popup = RateAppPopupUI::CreatePopup()) popup->Open();
}

void ShowAmount(const LevelUpPopupUI::RewardParts& reward, int amount) {
    // A reward of zero hides its card altogether.
    reward.group->SetActive(amount > 0);
    reward.text->SetText(base::Format("x {0}", amount));
}

}  // namespace

engine::Answer<LevelUpPopupUI::Outcome> LevelUpPopupUI::Open(int rewardGold, int rewardAp) {
    ShowAtOnce();
    // A fresh answer for each opening. The caller waits on the one returned below, which Close
    // gives.
    _closed = {};
    Init();
    _rewardGold = rewardGold;
    _rewardAp = rewardAp;
    // Started last, because the page reads the amounts set above.
    StartRoutine(RewardPage());
    return _closed;
}

void LevelUpPopupUI::Init() {
    SetAllActive(
        {_closeButton, _adButton, _rewardGroup, _newMusicGroup, _groupSkeleton->Owner(), _coin.mover, _ap.mover},
        false);
    _window->SetActive(true);
    _curPage = PopupPageType::Reward;
    _isValidClose = false;
    _isAdReward = false;
    // Must be new for each opening, or the page would find the last decision already made.
    _rewardDecision = {};
    _btnOneTimePushCheck.Release();
    ReportLevelUp(DataManager::PlayerInfo().Level);
}

Routine LevelUpPopupUI::RewardPage() {
    // Before the wallet is first drawn: the rewards only come in later.
    _myGold->SetUI(DataManager::PlayerInfo().Gold() - _rewardGold, false);
    _myAP->SetUI(DataManager::PlayerInfo().Ap - _rewardAp, false);
    co_await NextFrame();
    const int level = DataManager::PlayerInfo().Level;
    _myLevel->SetLvUI(level, DataManager::PlayerInfo().Exp);
    _levelText->SetText(std::to_string(level));
    ShowAmounts();
    _groupSkeleton->Owner().SetActive(true);
    _groupSkeleton->Play("intro");
    _groupSkeleton->Queue("idle", {.loop = true});
    co_await Seconds(_levelUpRewardGroupDelay);

    SoundManagerEntryExtension::Play(FXSound::LevelUp);
    SetAllActive({_rewardGroup, _adButton}, true);
    co_await NextFrame();
    _closeButton->SetActive(true);
    // Ordinary closing is allowed from the moment the collect button is there.
    _isValidClose = true;
    AskForRatingIfDue(level);

    co_await _rewardDecision.Given();
    // The amounts are read after the decision, so a doubled reward is animated in full.
    co_await PointAnimation(_rewardGold, _rewardAp);
    NextPage();
}

void LevelUpPopupUI::ShowAmounts() const {
    ShowAmount(_coin, _rewardGold);
    ShowAmount(_ap, _rewardAp);
}

void LevelUpPopupUI::OnClickAD() {
    // One push at a time, and none after the page's decision has been made.
    if (!_rewardDecision.IsPending() || !_btnOneTimePushCheck.Take()) return;
    // An attempt ends the page however it goes, but without an advertisement none is made.
    const bool isAttempt = ADManager::Instance()->IsValidAd(AdFormat::REWARDED_VIDEO);
    // When no advertisement was ready, the push is released and the button can be tried again.
    // Otherwise the page ends with the single reward.
    const auto declined = [this, isAttempt] { isAttempt ? EndRewardPage(false) : _btnOneTimePushCheck.Release(); };
    OfferRewardedAd(*this, RewardAdType::LevelUp, BIND(this, LevelUpPopupUI::DoubleRewards), Tie(this, declined));
}

// The first share of each came with the run's result.
void LevelUpPopupUI::DoubleRewards() {
    // Adds one more share, so this has to come before the amounts are doubled: a reward of 100
    // adds 100 here and is then shown as 200.
    DataManager::PlayerInfo().ChangeWallet(Currency::Gold, std::max(0, _rewardGold));
    DataManager::PlayerInfo().ChangeWallet(Currency::Ap, std::max(0, _rewardAp));
    _rewardGold *= 2;
    _rewardAp *= 2;
    _isAdReward = true;
    ShowAmounts();
    EndRewardPage(true);
    OffLineDataManager::Instance().SaveGameData();
    SWUtility::InstanceMessageUtility::Toast("MSG_GET_DOUBLE");
}

void LevelUpPopupUI::EndRewardPage(bool isDoubled) {
    _rewardDecision.Give(isDoubled);
    _adButton->SetActive(false);
}

// The amounts fade in, then rise and fade out, and the wallet starts counting while or after they
// do so, depending on `_goodsAlphaEndWaitTime`. The last wait leaves time for the counting.
Routine LevelUpPopupUI::PointAnimation(int gold, int ap) {
    FadeInPoints(_coin, gold);
    FadeInPoints(_ap, ap);
    co_await Seconds(_goodsAlphaTime);
    RaisePoints(_coin);
    RaisePoints(_ap);
    co_await Seconds(_goodsAlphaEndWaitTime);
    _myGold->AddGold(gold, true);
    _myAP->AddAp(ap, true);
    co_await Seconds(_goodsCountWaitTime);
}

void LevelUpPopupUI::FadeInPoints(const RewardParts& reward, int amount) const {
    reward.mover->SetActive(amount > 0);
    // An earlier rise leaves the mover at `_goodsEndPosY`, so it is put back first.
    reward.mover->SetLocalPosition(Vec3(0));
    reward.moverText->SetText(base::Format("+{0}", amount));
    reward.moverText->SetAlpha(0);
    engine::tween::Fade(reward.moverText->Owner(), 1, _goodsAlphaTime);
}

void LevelUpPopupUI::RaisePoints(const RewardParts& reward) const {
    engine::tween::MoveLocal(reward.mover, Vec3(0, _goodsEndPosY, 0), _goodsAlphaTime);
    engine::tween::Fade(reward.moverText->Owner(), 0, _goodsAlphaTime).From(1.0f);
}

void LevelUpPopupUI::OnClickClose() {
    EndRewardPage(false);
    // Moves on at once, without waiting for the amounts to rise. RewardPage calls NextPage too
    // when it is done, and that call then does nothing.
    NextPage();
}

void LevelUpPopupUI::NextPage() {
    if (_curPage != PopupPageType::Reward) return;
    _curPage = PopupPageType::NewMusicInfo;
    StartRoutine(NewMusicPage());
}

Routine LevelUpPopupUI::NewMusicPage() {
    _isValidClose = false;
    co_await NextFrame();
    SetAllActive({_window, _rewardGroup, _closeButton, _newMusicTitle, _nextButton}, false);
    _newMusicGroup->SetActive(true);
    AddMusicRows();
    _groupSkeleton->Play("unlock");
    SoundManagerEntryExtension::Play(FXSound::LevelUp_NewSong);
    // Timed apart from this routine, so the title's delay and the list's delay run side by side.
    // Without new songs the title stays hidden.
    engine::tween::After(Owner(), _newMusicTitleDelay,
                         Tie(this, [this] { _newMusicTitle->SetActive(!_musicList.empty()); }));
    co_await Seconds(_newMusicListDelay);

    // With no songs this passes straight through, and the button to continue still appears.
    for (const Ref<LevelUpNewMusicInfoItem>& row : _musicList) {
        row->AppearAction();
        co_await Seconds(_musicListAppearDelay);
    }
    co_await Seconds(_newMusicNextBtnDelay);
    _nextButton->SetActive(true);
    _isValidClose = true;
}

void LevelUpPopupUI::AddMusicRows() {
    SWUtility::MusicRows songs =
        SWUtility::MusicInfoUtility::GetNormalMusicInfoListByLevel(DataManager::PlayerInfo().Level);
    // Rows are added in this order, which is also the order in which they slide in.
    std::ranges::sort(songs, {}, &MusicInfoCSVData::StageNum);
    for (const MusicInfoCSVData* song : songs) {
        const auto row = engine::Instantiate<LevelUpNewMusicInfoItem>(_musicItemTemplate, _musicListParent);
        row->Init(*song, _isAdReward);
        _musicList.push_back(row);
    }
}

void LevelUpPopupUI::ClosePopUp(bool isUnconditional) {
    if (isUnconditional) return Close();
    // On the reward page, closing counts as collecting, so the player still gets to the new songs.
    // On the second page it really closes.
    if (_isValidClose) _curPage == PopupPageType::Reward ? OnClickClose() : Close();
}

void LevelUpPopupUI::Close() {
    if (!IsShown()) return;
    // Stops both pages' routines, so that none goes on working on a hidden popup.
    StopAllRoutines();
    // The amounts are the totals, so they include the second share when the reward was doubled.
    _closed.Give({.ap = _rewardAp, .gold = _rewardGold, .isAdReward = _isAdReward});
    HideAtOnce();
}

}  // namespace SW
