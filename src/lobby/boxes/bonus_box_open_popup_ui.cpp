/*
 * Leads the player through a list of box groups: a tap opens the box, its rewards show, and an
 * advertisement can double them. Open stores the groups and starts BonusAnimation, which runs
 * OpenGroup for one after another and keeps _currentBoxInfo on the group on show. The
 * advertisement path runs beside that routine and works through the same pointer. The popup ends
 * in Close, which stops the routine and gives the totals to the holder of the answer from Open.
 */
#include "lobby/boxes/bonus_box_open_popup_ui.h"

#include <algorithm>
#include <utility>

#include "base/console.h"
#include "base/text/format.h"
#include "data/commands/ingame_play_data.h"
#include "data/player/data_manager.h"
#include "frame/boot/game_manager.h"
#include "services/ads/rewarded_offer.h"
#include "ui/message/instance_message_utility.h"

namespace SW {
namespace {

// How long the doubled rewards show before the popup closes itself.
constexpr float kDoubledSeconds = 2;

// Keeps the types and order of totalRewardGroups but replaces the amounts with those granted, so
// calling it again after a doubling gives the figures to show then.
BoxStage::Rewards RewardsOf(const BonusBoxInfo& group) {
    BoxStage::Rewards rewards = group.totalRewardGroups;
    for (auto& [type, amount] : rewards) amount = group.GetGrantedReward(type);
    return rewards;
}

void SetGroupsAlpha(const std::vector<Ref<engine::CanvasGroup>>& groups, float alpha) {
    for (const Ref<engine::CanvasGroup>& group : groups) group->alpha = alpha;
}

std::string BoxCount(const BonusBoxInfo& group) {
    return base::Format("x {0}", group.boxList.size());
}

}  // namespace

engine::Answer<BonusBoxOpenPopupUI::Outcome> BonusBoxOpenPopupUI::Open(int musicindex,
                                                                       std::vector<BonusBoxInfo> boxGroups) {
    _musicindex = musicindex;
    _boxGroupInfos = std::move(boxGroups);
    _closed = {};
    Init();
    Show(Tie(this, [this] { StartRoutine(BonusAnimation()); }));
    return _closed;
}

void BonusBoxOpenPopupUI::Init() {
    for (const Ref<Object>& object : {_closeBtnObject, _adBtnObject, _centerBonusBoxCountGroup,
                                      _centerSkeletonClickTriggerObject, _boxIconClickTriggerObject}) {
        object->SetActive(false);
    }
    UpdateIconGroup();
    ShutBox();
    DataManager::BonusBoxInfo().Clear();
}

// Icons start hidden and come back by their group's isActive, so a group that has been opened
// loses its corner icon at the next call. A type without an icon ends the update, leaving the
// groups after it hidden.
void BonusBoxOpenPopupUI::UpdateIconGroup() const {
    for (const BoxIconInfo& icon : _boxIconGroups) icon._groupObject->SetActive(false);
    for (const BonusBoxInfo& group : _boxGroupInfos) {
        const auto icon = std::ranges::find(_boxIconGroups, group.boxType, &BoxIconInfo::_boxType);
        if (icon == _boxIconGroups.end()) {
            base::console::Error(base::Format("타입에 맞는 아이콘 없음!! {0}", group.boxType));
            return;
        }
        icon->_groupObject->SetActive(group.isActive);
        icon->_valueText->SetText(BoxCount(group));
    }
}

// Three groups take five taps: one on each box and one between groups. After the last group the
// close button appears instead, and from then on ClosePopUp also works when it is not
// unconditional. An empty list goes straight to the close button.
Routine BonusBoxOpenPopupUI::BonusAnimation() {
    for (std::size_t opened = 1; opened <= _boxGroupInfos.size(); ++opened) {
        co_await OpenGroup(&_boxGroupInfos[opened - 1]);
        if (opened == _boxGroupInfos.size()) break;
        co_await AwaitTap(_boxIconClickTriggerObject);
    }
    co_await NextFrame();
    _closeBtnObject->SetActive(true);
    _isValidClose = true;
}

Routine BonusBoxOpenPopupUI::OpenGroup(BonusBoxInfo* group) {
    _currentBoxInfo = group;
    _adBtnObject->SetActive(false);
    ShutBox();
    SetGroupsAlpha(_centerSkeletonFadeList, 1);
    UpdateIconGroup();
    _centerBonusBoxCountGroup->SetActive(!group->boxList.empty());
    _centerBonusBoxCountText->SetText(BoxCount(*group));
    co_await AwaitTap(_centerSkeletonClickTriggerObject);
    co_await OpenBox();

    group->isActive = false;
    UpdateIconGroup();
    RevealRewards(RewardsOf(*group));
    co_await Seconds(_boxFadeWaitTime);
    // The fade is not awaited. With the default times it starts 0.1 s after the reveal and the
    // advertisement button follows 0.1 s later. The box object is switched off at the end, so the
    // next group needs ShutBox and the alpha of 1 to bring it back.
    Fade(_centerSkeletonFadeList, 1, 0, _boxFadeTime).Then([box = _bonusBoxSkeleton] {
        box->Owner().SetActive(false);
    });
    co_await Seconds(_btnFadeWaitTime);
    _adBtnObject->SetActive(true);
    Fade(_adBtnFadeList, 0, 1, _btnFadeTime);
}

Routine BonusBoxOpenPopupUI::AwaitTap(Ref<Object> trigger) {
    trigger->SetActive(true);
    // Both tap areas give this one answer, so each wait starts with a fresh one; a tap already
    // given for the previous step would otherwise end it at once.
    _tap = {};
    co_await _tap.Given();
    trigger->SetActive(false);
}

engine::Tween BonusBoxOpenPopupUI::Fade(const std::vector<Ref<engine::CanvasGroup>>& groups, float from, float to,
                                        float seconds) {
    // The start value is set at once rather than left to the first step of the tween. The lambda
    // copies the list because it runs after this call has returned.
    SetGroupsAlpha(groups, from);
    return engine::tween::Value(Owner(), from, to, seconds, [groups](float alpha) { SetGroupsAlpha(groups, alpha); });
}

void BonusBoxOpenPopupUI::OnClickAdVideo() {
    if (!_currentBoxInfo) return;
    if (!GameManager::IsOnLine()) {
        SWUtility::InstanceMessageUtility::Toast("OFFLINE_MSG_02");
        return;
    }
    // While an offer holds the lock, further clicks do nothing; the last callback handed to the
    // offer releases it.
    if (!_adRewardWait.Take()) return;
    OfferRewardedAd(*this, RewardAdType::NormalGiftBox, BIND(this, BonusBoxOpenPopupUI::DoubleGroup),
                    Tie(this, [this] { _adRewardWait.Release(); }));
}

void BonusBoxOpenPopupUI::DoubleGroup() {
    // The reward arrives some time after the click, so the popup may be closed by then, or the
    // group already doubled.
    if (!IsShown() || _currentBoxInfo->isAdReward) return;
    _adBtnObject->SetActive(false);
    _closeBtnObject->SetActive(false);
    // Set before the next two calls, so that both get the group already marked as doubled.
    _currentBoxInfo->isAdReward = true;
    PlayDataManager::Ingame().InGameBonusBoxOpen(_currentBoxInfo);
    CenterRewardUpdate(RewardsOf(*_currentBoxInfo));
    engine::tween::After(Owner(), kDoubledSeconds, BIND(this, BonusBoxOpenPopupUI::OnClickClose));
}

void BonusBoxOpenPopupUI::ClosePopUp(bool isUnconditional) {
    if (isUnconditional || _isValidClose) Close();
}

void BonusBoxOpenPopupUI::Close() {
    // Makes a second close harmless, such as the timer from DoubleGroup firing after the popup was
    // closed another way. Without it the answer would be given twice.
    if (!IsShown()) return;
    StopAllRoutines();
    // Sums over all groups, including those not yet opened, because their rewards were granted
    // before the popup showed.
    const auto granted = [this](BonusBoxRewardType type) { return GetGrantedReward(_boxGroupInfos, type); };
    _closed.Give({.ap = granted(BonusBoxRewardType::Ap),
                  .gold = granted(BonusBoxRewardType::Gold),
                  .ruby = granted(BonusBoxRewardType::Ruby),
                  .isAdReward = _currentBoxInfo && _currentBoxInfo->isAdReward});
    Hide();
}

}  // namespace SW
