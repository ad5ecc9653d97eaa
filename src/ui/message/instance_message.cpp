#include "ui/message/instance_message.h"

#include <algorithm>

#include "base/text/strings.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "frame/utility/wait_second.h"
#include "ui/message/toast_place.h"

namespace SW {

void InstanceMessage::OnFirstFrame() {
    AddPlayDataBaseCallback();
    _uiGroup->SetActive(_isMessage);
}

void InstanceMessage::SetInstanceMessage(std::string msg) {
    _instanceMessageQueue.push_back(std::move(msg));
    if (!_isMessage) StartInstanceMessage();
}

void InstanceMessage::UpdateFont() {
    if (Owner().IsActive()) _messageText->RefreshFontData();
}

void InstanceMessage::StartInstanceMessage() {
    if (_instanceMessageQueue.empty()) return;
    _isMessage = true;
    _messageText->SetText(base::Replace(_instanceMessageQueue.front(), "\\n", "\n"));
    _instanceMessageQueue.pop_front();
    StandClear();
    StartRoutine(InstanceMessageAnimation());
}

void InstanceMessage::OnLateFrame() {
    if (_isMessage && Covers(WhatAToastMustLeaveFree(Owner()))) StandClear();
}

// As low as it can stand without covering what the screen shows, which may since have changed.
void InstanceMessage::StandClear() {
    if (const auto layout = _uiGroup->Get<engine::LayoutGroup>()) layout->Arrange();
    const base::Rect unfolded = UnfoldedRect();
    _uiGroup->placement.position.y =
        LowestFreeBottom(WhatAToastMustLeaveFree(Owner()), unfolded, unfolded.height, _clearance);
}

bool InstanceMessage::Covers(const std::vector<base::Rect>& taken) const {
    const base::Rect unfolded = UnfoldedRect();
    return std::ranges::any_of(taken, [&unfolded](const base::Rect& rect) { return rect.Overlaps(unfolded); });
}

// Its bottom edge stays where it is as it unfolds.
base::Rect InstanceMessage::UnfoldedRect() const {
    base::Rect rect = engine::ScreenRect(*_uiGroup);
    rect.height = _uiGroup->LocalRect().height;
    return rect;
}

Routine InstanceMessage::InstanceMessageAnimation() {
    const Callback<float> unfold = BIND(this, InstanceMessage::Unfold);
    Unfold(0);
    _uiGroup->SetActive(true);
    engine::tween::Value(Owner(), 0, 1, _appearTime, unfold).With(_appearTweenType);
    co_await WaitSecond::Get(_appearTime + _waitTime);

    const engine::Tween folding = engine::tween::Value(Owner(), 1, 0, _disAppearTime, unfold).With(_disAppearTweenType);
    co_await WaitSecond::Get(_disAppearTime);

    folding.Cancel();
    _uiGroup->SetActive(false);
    _isMessage = false;
    StartInstanceMessage();
}

void InstanceMessage::Unfold(float amount) {
    _uiGroup->localScale = {1, amount, 1};
    for (const auto& graphic : _alphaObjectList) graphic->SetAlpha(amount);
}

}  // namespace SW
