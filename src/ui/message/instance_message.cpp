#include "ui/message/instance_message.h"

#include "base/text/strings.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/tween/tween.h"
#include "frame/utility/wait_second.h"
#include "ui/message/toast_floor.h"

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
    StandOnTheFloor();
    StartRoutine(InstanceMessageAnimation());
}

// The screens leave the foot free of what a player reads, but for a bar there, which the toast then stands on.
void InstanceMessage::StandOnTheFloor() {
    const Ref<ToastFloor> floor = engine::SceneRoot().GetInChildren<ToastFloor>();
    const base::Rect bar = floor ? engine::ScreenRect(floor->Owner()) : base::Rect{};
    _uiGroup->placement.position.y = bar.y + bar.height + _floorGap;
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
