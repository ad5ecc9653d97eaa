/*
 * Opens and closes the roulette popup and keeps its button and board in step with the player's
 * record. The number of spins already made decides most of it: whether the next one is free or
 * costs an ad, and which boxes are stamped. A press goes through the checks, and through an ad if
 * one is due, to StartSpin, and _isruletStart bars further presses and closing until the turn is
 * over. After the close, the way the popup was opened decides where the player goes.
 */
#include "lobby/roulette/attendence_popup_ui.h"

#include "base/text/enum_names.h"
#include "base/text/format.h"
#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/player/data_manager.h"
#include "frame/boot/game_manager.h"
#include "frame/utility/global_value_utility.h"
#include "frame/utility/wait_second.h"
#include "lobby/wallet/song_start.h"
#include "services/ads/rewarded_offer.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/fade_in_out.h"
#include "ui/popup/tween_animation_utility.h"

namespace SW {

void AttendencePopupUI::OpenPop(OpenType opentype) {
    _openType = opentype;
    Init();
    Show();
    SWUtility::TweenAnimationUtility::OpenPopUpTween(_boardUIGroup, {}, 0);
}

void AttendencePopupUI::Init() {
    _isruletStart = false;
    _isValidClose = true;
    InitRoulet();
    // Stopped first, because SetStartButtonUI starts a countdown only when none is running.
    _rouletRemainTimeCoroutine.Stop();
    SetStartButtonUI();
    SetAttandenceIcon();
    _closeBtnGroup->SetActive(true);
}

int AttendencePopupUI::GetCurAttendenceindex() {
    // The player's count is what remains, so a limit of 5 with 3 left gives 2 spins made. That is
    // also the place of the next box, counted from 0.
    return SWUtility::KeyValueInfoUtility::GetValue<int>("ROULETTET_DAYLIMIT_COUNT") -
           DataManager::PlayerInfo().AttendenceUseCount;
}

void AttendencePopupUI::SetStartButtonUI() {
    if (!DataManager::PlayerInfo().IsValidRouletUse()) {
        SetStartLook(kWaitingLook);
        if (!_rouletRemainTimeCoroutine.IsRunning()) _rouletRemainTimeCoroutine = StartRoutine(RemainTimeCountDown());
        return;
    }
    _rouletRemainTimeCoroutine.Stop();
    const bool isFree = GetCurAttendenceindex() <= 0;
    SetStartLook(isFree ? kFreeLook : kAdLook);
    // Only the free look needs its text here: the countdown writes the waiting one, and the ad
    // look hides this caption behind its own row.
    if (isFree) _startBtntext->SetText(SWUtility::LanguageUtility::GetDescription("BUTTON_ROULETTE_FREE"));
}

void AttendencePopupUI::SetStartLook(StartLook look) {
    _startBtnImg->sprite = _startBtnSprites[look];
    _adStartTextGroup->SetActive(look == kAdLook);
    _startBtntext->Owner().SetActive(look != kAdLook);
}

Routine AttendencePopupUI::RemainTimeCountDown() {
    while (!DataManager::PlayerInfo().IsValidRouletUse()) {
        const base::TimeSpan left = DataManager::PlayerInfo().NextRouletUseRemaindTime();
        // Four minutes and five seconds read as 04:05.
        _startBtntext->SetText(base::Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds()));
        co_await WaitSecond::Get(1);
    }
    SetStartButtonUI();
}

void AttendencePopupUI::SetAttandenceIcon() {
    const int used = GetCurAttendenceindex();
    for (int day = 0; const AttandenceIconInfo& box : _attandenceIconGroups) {
        box.getStampIconObject->SetActive(day < used);
        // After 2 spins, boxes 0 and 1 are stamped, box 2 is marked as next and the later ones are
        // veiled.
        box.selectImg->SetActive(day == used);
        box.disableBGImg->SetActive(day > used);
        box.getStampSkeleton->Owner().SetActive(false);
        ++day;
    }
}

void AttendencePopupUI::OnClickRuletStart() {
    const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    if (_isruletStart || !player.IsValidRouletUse() || !player.IsValidAttendenceUse()) return;

    const bool isFree = GetCurAttendenceindex() <= 0;
    if (!isFree && !GameManager::IsOnLine()) {
        SWUtility::MessageBoxUtility::MessageBoxConfirm(SWUtility::LanguageUtility::GetDescription("OFFLINE_MSG_02"));
        return;
    }
    // Raised before the ad is offered, so a second press cannot start another. The last callback
    // lowers it again when no spin follows.
    _isruletStart = true;
    if (isFree) return StartSpin();
    OfferRewardedAd(*this, RewardAdType::Attendance, BIND(this, AttendencePopupUI::StartSpin),
                    Tie(this, [this] { _isruletStart = false; }));
}

void AttendencePopupUI::Close() {
    if (!_isValidClose || _isruletStart || !IsShown()) return;
    SWUtility::TweenAnimationUtility::ClosePopUpTween(_boardUIGroup, {}, 0);
    Hide(BIND(this, AttendencePopupUI::AfterClose));
}

void AttendencePopupUI::AfterClose() const {
    // None and LobbyHome match neither branch, so the player stays where the popup was opened.
    if (_openType == OpenType::IngameResult) {
        FadeToScene(SceneType::Lobby);
    } else if (_openType == OpenType::IngameResult_Restart || _openType == OpenType::IngameResult_NextMusic) {
        SongStart::Spend(SWUtility::GlobalValueUtility::PlayMusicIndex(), base::EnumName(_openType));
    }
}

}  // namespace SW
