/*
 * Times a press in a routine that a release or a new press stops.
 */
#include "ui/controls/long_press.h"

#include "frame/utility/wait_second.h"

namespace SW::UI {

void LongPress::Begin(engine::Control& control, engine::Pointer& pointer, float seconds, Action lasted) {
    End();
    if (control.IsInteractable())
        _pressRoutine = control.StartRoutine(Watch(control, pointer, seconds, std::move(lasted)));
}

Routine LongPress::Watch(Ref<engine::Control> control, Ref<engine::Pointer> pointer, float seconds, Action lasted) {
    co_await WaitSecond::Get(seconds);
    if (!pointer) co_return;
    // Without a pressed control, the later release makes no click.
    pointer->pressed = nullptr;
    // The qualified call bypasses overrides: those of the button and the toggle call End, which
    // would stop this routine before `lasted` runs.
    control->engine::Control::OnPointerUp(*pointer);
    lasted();
}

}  // namespace SW::UI
