/*
 * Adds sounds, default selection and change reactions to the engine's toggle. Both toggles hook
 * into `changed` on waking; one runs callback lists, the other shows or hides its frames. On
 * enabling, a toggle in a group settles its state through ClaimGroup at the end of the frame.
 */
#include "ui/controls/common_toggle.h"

#include "frame/utility/common_utility.h"

namespace SW::UI {

void SoundingToggle::OnPointerEnter(engine::Pointer& pointer) {
    Toggle::OnPointerEnter(pointer);
    PlayControlSound(hoverSound, hoverSoundVolume);
}

void SoundingToggle::OnClick(engine::Pointer& pointer) {
    Toggle::OnClick(pointer);
    PlayControlSound(clickSound, clickSoundVolume);
}

Routine SoundingToggle::ClaimGroup() {
    co_await EndOfFrame();
    if (isOnDefault) SetOn(true);
    // A toggle that is already on claims the group too, even when it is not on by default.
    if (IsOn() && Group()) Group()->Choose(*this);
}

void CommonToggle::OnWake() {
    SoundingToggle::OnWake();
    changed.Add(Tie(this, [this](bool isOn) { onValueCahanged(isOn); }));
}

void CommonToggle::OnEnable() {
    SoundingToggle::OnEnable();
    if (!isOnDefault) return;
    // Without a group there are no others to wait for, so the toggle switches on at once.
    if (Group()) {
        StartRoutine(ClaimGroup());
    } else {
        SetOn(true);
    }
}

void CommonToggle::OnPointerDown(engine::Pointer& pointer) {
    SoundingToggle::OnPointerDown(pointer);
    _longPress.Begin(*this, pointer, LongClickDuration, Tie(this, [this] { onLongClick.Execute(); }));
}

void CommonToggle::OnPointerUp(engine::Pointer& pointer) {
    SoundingToggle::OnPointerUp(pointer);
    _longPress.End();
}

void CommonToggle::onValueCahanged(bool isOn) {
    if (!isSendEvent) return;
    // If a list switches this toggle back, the nested call finds the flag off and returns, which
    // prevents endless recursion.
    isSendEvent = false;
    (isOn ? onSelected : onUnselected).Execute();
    isSendEvent = true;
}

void CommonTabToggle::Refresh() {
    SWUtility::CommonUtility::SetActive(_frames, IsOn());
}

void CommonTabToggle::OnWake() {
    SoundingToggle::OnWake();
    changed.Add(Tie(this, [this](bool) { Refresh(); }));
    // Matches the frames to the initial state, for which no change has been raised.
    Refresh();
}

void CommonTabToggle::OnEnable() {
    SoundingToggle::OnEnable();
    StartRoutine(ClaimGroup());
}

}  // namespace SW::UI
