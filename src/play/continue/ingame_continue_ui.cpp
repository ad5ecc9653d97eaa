/*
 * Shows the offer to continue and turns the player's answer into a call of onContinueCallback or
 * onCloseCallback. Free, ad, item and close presses share one lock, so the first press taken shuts
 * out the others until ResumeOffer or the next Open releases it.
 */
#include "play/continue/ingame_continue_ui.h"

#include <string>
#include <utility>

#include "base/text/enum_names.h"
#include "base/text/format.h"
#include "data/commands/ingame_play_data.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "services/ads/rewarded_offer.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popup/tween_animation_utility.h"

namespace SW {
namespace {

// A finger that is still playing must not throw the offer away.
constexpr float kCloseLockSeconds = 1;
constexpr float kDimAlpha = 0.8f;

}  // namespace

void IngameContinueUI::Open(ContinueOffer offer) {
    Owner().SetActive(true);
    AddPopUpIInterface();
    _offer = std::move(offer);
    // Continue and GiveUp leave the lock taken, so a reopened screen has to free it here.
    _adContinueOneTimeCheck.Release();
    SetClosable(false);
    Invoke(BIND(this, IngameContinueUI::SetClosable, true), kCloseLockSeconds);

    _offer.isTutorial ? UpdateTutorialUI() : UpdateUI();
    SWUtility::TweenAnimationUtility::OpenPopUpTween(_mainUIGroup, _bgImage, kDimAlpha);
}

void IngameContinueUI::SetClosable(bool closable) {
    // Hiding the button is not enough, because ClosePopUp can arrive without it and checks this
    // flag.
    _isValidClose = closable;
    _closeBtnObject->SetActive(closable);
}

void IngameContinueUI::Close() {
    RemovePopUpIInterface();
    _timer.Clear();
    Owner().SetActive(false);
}

// An unconditional close calls neither callback; otherwise closing counts as giving up and is
// ignored during the close lock.
void IngameContinueUI::ClosePopUp(bool isUnconditional) {
    if (isUnconditional) {
        Close();
    } else if (_isValidClose) {
        OnClickClose();
    }
}

void IngameContinueUI::OnClickFree() {
    if (_adContinueOneTimeCheck.Take()) Continue("Continue_Play_Free{0}");
}

void IngameContinueUI::OnClickAd() {
    if (!_adContinueOneTimeCheck.Take()) return;
    // The countdown stands still during the ad. ResumeOffer restarts it and frees the buttons if
    // the offer goes on.
    _timer.Pause();
    OfferRewardedAd(this, RewardAdType::Continue, BIND(this, IngameContinueUI::Continue, "Continue_Play_Ad{0}"),
                    BIND(this, IngameContinueUI::ResumeOffer));
}

void IngameContinueUI::OnClickItem() {
    if (!_adContinueOneTimeCheck.Take()) return;
    // Any result but kResultDone keeps the offer open, with no sound and no continue. The count
    // passed is that of the continues used before this one.
    if (PlayDataManager::Ingame().InGameUseGoodsContinue(_offer.continueCount) != kResultDone) return ResumeOffer();
    SoundManagerEntryExtension::Play(FXSound::Purchase);
    Continue("Continue_Play_Goods{0}");
}

void IngameContinueUI::OnClickClose() {
    if (_adContinueOneTimeCheck.Take()) GiveUp();
}

void IngameContinueUI::ResumeOffer() {
    _timer.Resume();
    _adContinueOneTimeCheck.Release();
}

void IngameContinueUI::Continue(std::string_view eventFormat) {
    using SWUtility::GlobalValueUtility;
    // Runs while the screen is still open. _offer survives Close, so the log below can still read
    // its count: with no earlier continue, the free button logs Continue_Play_Free0.
    _offer.onContinueCallback();
    Close();
    AnalyticsManager::Instance()->LogEvent(base::Format(eventFormat, _offer.continueCount),
                                           {{"MusicIndex", std::to_string(GlobalValueUtility::PlayMusicIndex())},
                                            {"Mode", std::string(base::EnumName(GlobalValueUtility::GameMode()))}});
}

void IngameContinueUI::GiveUp() {
    _offer.onCloseCallback();
    Close();
}

}  // namespace SW
