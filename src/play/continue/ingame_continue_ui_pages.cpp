// What the continue screen shows.
#include <string>

#include "base/text/format.h"
#include "data/language/language_utility.h"
#include "data/player/data_manager.h"
#include "play/continue/continue_goal.h"
#include "play/continue/ingame_continue_ui.h"
#include "play/sound/guitar_game_mode_utililty.h"

namespace SW {

using SWUtility::LanguageUtility::GetDescriptionFormat;

// Exactly one page group is left active, here and in UpdateUI. No countdown starts on this page.
void IngameContinueUI::UpdateTutorialUI() {
    _uiGroupNormal->SetActive(false);
    _uiGroupTutorial->SetActive(true);
    UpdatePageTutorial();
}

void IngameContinueUI::UpdatePageTutorial() {
    _messageText_Tutorial->SetText(GetDescriptionFormat("COUNTINUE_CASE_1_1", _offer.nextNeedScore));
}

void IngameContinueUI::UpdateUI() {
    _uiGroupNormal->SetActive(true);
    _uiGroupTutorial->SetActive(false);
    UpdateContinueBtn();
    UpdatePage1();
}

// The price follows the number of continues in the offer. A balance equal to the price is enough:
// 30 rubies pay a price of 30. Too few rubies change only the colours here.
void IngameContinueUI::UpdateContinueBtn() {
    const int price = Mode::Guitar::GuitarGameModeUtililty::ContinueNeedGoods(_offer.continueCount);
    const bool canPay = DataManager::PlayerInfo().Ruby() >= price;
    _itemBtnText->SetText(GetDescriptionFormat("RETRY_BY_GEM", price));
    _ContinueBtnBGImg->color = canPay ? _ContinueActiveBtnColor : _ContinueInactiveBtnColor;
    _ContinueIconImg->color = canPay ? _ContinueActiveColor : _ContinueInactiveIconColor;
    _itemBtnText->color = canPay ? _ContinueActiveColor : _ContinueInactiveTextColor;
}

void IngameContinueUI::UpdatePage1() {
    ShowGoal(FirstPageGoal(_offer));
    _timeGaugeGroup->SetActive(true);
    _timeGaugeImage->fillAmount = 1;
    // A running countdown ends before its successor starts, so that a second call does not leave
    // two of them driving the gauge and giving up.
    _timer.Cancel();
    _timer = engine::tween::Value(Owner(), 1.0f, 0.0f, _waitTime, [gauge = _timeGaugeImage](float left) {
                 gauge->fillAmount = left;
             }).Then(BIND(this, IngameContinueUI::GiveUp));
}

void IngameContinueUI::UpdatePage2() {
    // The countdown goes first, or it could still reach GiveUp while the player is on the second
    // page.
    _timer.Clear();
    _timeGaugeGroup->SetActive(false);
    const int song = SWUtility::GlobalValueUtility::PlayMusicIndex();
    ShowGoal(SecondPageGoal(_offer, DataManager::PlayerInfo().MusicInfo.GetMusicInfo(song)));
}

void IngameContinueUI::ShowGoal(const ContinueGoal& goal) {
    using enum ContinueGoal::Picture;
    _messageText->SetText(goal.messageKey.empty() ? "" : GetDescriptionFormat(goal.messageKey, goal.messageNumber));
    // The old blink must end before the icons are set, or it would go on switching an icon that
    // the new goal has just placed.
    _blink.Stop();
    for (const Ref<Object>& group : {_starIcons.group, _crownIcons.group, _rewardGroup}) group->SetActive(false);
    _speedUpGroup->SetActive(goal.picture == SpeedUp);
    if (goal.picture == Stars) SetPointIcon(_starIcons, goal.count, goal.blinks);
    if (goal.picture == Crowns) SetPointIcon(_crownIcons, goal.count, goal.blinks);
    if (goal.picture == Reward) SetRewardIcon(goal.count);
    if (goal.picture == SpeedUp) _speedUpStepText->SetText(std::to_string(goal.count));
}

void IngameContinueUI::SetPointIcon(const PointIcons& icons, int count, bool lastPointAnimation) {
    icons.group->SetActive(true);
    for (const Ref<engine::Image>& icon : icons.on) {
        icon->Owner().SetActive(count > 0);
        // The count falls by one at each icon, so it is 1 just at the last lit one. For 2 of three
        // icons, the first sees 2 and lights, the second sees 1, lights and may blink, and the
        // third sees 0 and goes dark. A count of 0 starts no blink.
        if (count-- == 1 && lastPointAnimation) _blink = StartRoutine(LastPointAnimation(icon->Owner()));
    }
}

void IngameContinueUI::SetRewardIcon(int count) {
    _rewardGroup->SetActive(true);
    _rewardText->SetText(base::Format("x {0}", count));
}

Routine IngameContinueUI::LastPointAnimation(Ref<Object> icon) const {
    return Blink([icon](bool shown) { icon->SetActive(shown); });
}

// Switches the drawing of the graphic and leaves its object active, unlike LastPointAnimation.
Routine IngameContinueUI::SpeedUpPointAnimation(Ref<engine::Graphic> graphic) const {
    return Blink([graphic](bool shown) { graphic->SetEnabled(shown); });
}

// Runs until its routine is stopped, and begins with the shown state; a full on and off takes
// twice _blinkTime. The callback is taken by value so that it lives on in the coroutine between
// waits.
Routine IngameContinueUI::Blink(Callback<bool> show) const {
    for (bool shown = true;; shown = !shown) {
        show(shown);
        co_await Seconds(_blinkTime);
    }
}

}  // namespace SW
