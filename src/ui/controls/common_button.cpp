/*
 * Runs a click through a chain of guards before any handler sees it: first the delay, then sound
 * and bounce, then the online check, then the base button and the event list. A press also starts
 * the long-press watch, which a release stops.
 */
#include "ui/controls/common_button.h"

#include "data/language/language_utility.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "frame/boot/game_manager.h"
#include "ui/message/message_box_utility.h"

namespace SW::UI {
namespace {

constexpr float kRiseSeconds = 0.3f;
constexpr float kDipSeconds = 0.1f;

}  // namespace

void CommonButton::OnPointerDown(engine::Pointer& pointer) {
    Button::OnPointerDown(pointer);
    _longPress.Begin(*this, pointer, _longClickDuration, BIND(this, CommonButton::RaiseLongClick));
}

void CommonButton::OnPointerUp(engine::Pointer& pointer) {
    Button::OnPointerUp(pointer);
    _longPress.End();
}

void CommonButton::OnClick(engine::Pointer& pointer) {
    if (!PassesClickDelay()) return;
    // Remembered now because a handler of the base click may change the state; the event list
    // needs the button to be usable both before and after it.
    const bool accepts = IsInteractable();
    if (accepts) {
        PlayControlSound(_clickSound, _clickSoundVolume);
        if (_animationType == ClickAnimationType::Default) {
            for (const Ref<Object>& object : _animationObjList) Bounce(object);
        }
    }
    // The sound and the bounce have already started by now, so an offline click gives feedback and
    // a message but runs no handlers.
    if (_onlineCheck && GameManager::NetworkState() && !GameManager::IsOnLine()) {
        SWUtility::MessageBoxUtility::MessageBoxConfirm(SWUtility::LanguageUtility::GetDescription("OFFLINE_MSG_02"));
        return;
    }
    Button::OnClick(pointer);
    if (accepts && interactable) _onClickEvent.Execute();
}

std::string CommonButton::HandlerName() const {
    // The listed handler's name is used only when `clicked` has no handlers and the first list
    // entry is set; an empty name falls back to the base.
    const bool onlyListed = clicked.IsEmpty() && _onClickEvent.Count() > 0 && _onClickEvent[0];
    const std::string_view listed = onlyListed ? _onClickEvent[0]->callback().Name() : std::string_view();
    return listed.empty() ? Button::HandlerName() : std::string(listed);
}

bool CommonButton::PassesClickDelay() {
    if (!_useClickDelay) return true;
    // With a delay of 0.5, after a click at 10.0 one at 10.3 is ignored and one at 10.5 passes. An
    // ignored click does not restart the delay.
    if (engine::time::Real() < _clickTime + _clickDelayTime) return false;
    _clickTime = engine::time::Real();
    return true;
}

void CommonButton::Bounce(Ref<Object> object) const {
    // The three tweens follow one another through their delays: up to full size by 0.3 s, down to
    // secondScale by 0.4 s and back to full size by 0.5 s.
    engine::tween::Scale(object, Vec3(1), kRiseSeconds).From(firstScale).Unscaled();
    engine::tween::Scale(object, secondScale, kDipSeconds).Delay(kRiseSeconds).Unscaled();
    engine::tween::Scale(object, Vec3(1), kDipSeconds).Delay(kRiseSeconds + kDipSeconds).Unscaled();
}

void CommonButton::RaiseLongClick() {
    _onLongClick();
    _onLongClickEvent.Execute();
}

}  // namespace SW::UI
