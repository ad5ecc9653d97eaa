/*
 * Keeps a toggle's state, its mark and its listeners in step, and switches the rest of a group off
 * when one goes on. Clicks and setters pass through Switch, which may refuse; Choose calls Store
 * on the other members directly, so allowNone does not hold them back.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group) std::erase(_group->_members, Ref(this));
    _group = group;
    if (!_group) return;
    _group->_members.emplace_back(this);
    // Joining while on switches the others off, and their listeners hear of it only if this toggle
    // is active and enabled.
    if (_on) _group->Choose(*this, IsActiveAndEnabled());
}

void Toggle::OnEnable() {
    if (mark) mark->SetActive(_on);
}

void Toggle::OnClick(Pointer&) {
    if (IsInteractable()) SetOn(!_on);
}

void Toggle::Switch(bool on, bool raise) {
    if (on == _on) return;
    if (_group && !on && !_group->allowNone) return;
    // On before the others go off, so that their listeners see which one is chosen.
    _on = on;
    if (_group && on) _group->Choose(*this, raise);
    Store(_on, raise);
}

void Toggle::Store(bool on, bool raise) {
    _on = on;
    if (mark) mark->SetActive(on);
    if (raise) changed(on);
}

void ToggleGroup::Choose(const Toggle& chosen, bool raise) {
    std::erase(_members, nullptr);
    // Walks a copy, since a listener that Store calls may change the group's members.
    for (const Ref<Toggle>& member : std::vector(_members)) {
        if (member && member.Get() != &chosen && member->IsOn()) member->Store(false, raise);
    }
}

Ref<Toggle> ToggleGroup::Chosen() const {
    const auto on = std::ranges::find_if(_members, [](const Ref<Toggle>& member) { return member && member->IsOn(); });
    return on == _members.end() ? Ref<Toggle>() : *on;
}

}  // namespace engine
