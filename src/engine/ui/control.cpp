/*
 * Shrinks and tints the press target while it is held, and puts both back through ShowReleased on
 * release or disabling.
 */
#include "engine/ui/control.h"

#include "engine/draw/canvas/draw_list.h"

namespace engine {

bool Control::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Owner());
}

void Control::OnPointerDown(Pointer&) {
    // A second finger's press is ignored, as it would store the shrunken scale as the resting one.
    if (!IsInteractable() || IsPressed()) return;
    _pressedObject = pressTarget ? pressTarget : Ref(Owner());
    _restScale = _pressedObject->localScale;
    _pressedObject->localScale = _heldScale = _restScale * base::Vec3(pressScale, pressScale, 1);
    if (const auto graphic = _pressedObject->Get<Graphic>()) _restTint = std::exchange(graphic->tint, pressTint);
}

void Control::OnPointerUp(Pointer&) {
    ShowReleased();
}

void Control::OnDisable() {
    ShowReleased();
}

void Control::ShowReleased() {
    // Emptied first, so an up that follows a disabling changes nothing.
    const Ref<Object> target = std::exchange(_pressedObject, {});
    if (!target) return;
    // An animation that took the scale over meanwhile keeps it.
    if (target->localScale == _heldScale) target->localScale = _restScale;
    if (const auto graphic = target->Get<Graphic>()) graphic->tint = _restTint;
}

}  // namespace engine
