#include "ui/message/instance_message.h"

#include <utility>

#include "base/text/strings.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "frame/scenes/scene_base.h"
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
    StandClear(WhatAToastMustLeaveFree(Owner()));
    StartRoutine(InstanceMessageAnimation());
}

// It stands still while it shows. Only a new popup, or a new scene, moves it, and then only once that has come to rest
// (or has had the time of a popup's opening), so that it is not placed by what is still growing or sliding into place.
void InstanceMessage::OnLateFrame() {
    if (!_isMessage || Faced() == _placedFacing) return;
    std::vector<base::Rect> taken = WhatAToastMustLeaveFree(Owner());
    const bool isStill = std::exchange(_lastTaken, taken) == taken;
    if (isStill || ++_framesUnsettled >= kFramesToSettle) StandClear(std::move(taken));
}

InstanceMessage::Facing InstanceMessage::Faced() {
    return {SceneBase::Current().GetLifetime(), NewestPopup().GetLifetime()};
}

// As low as it can stand without covering what the screen shows.
void InstanceMessage::StandClear(std::vector<base::Rect> taken) {
    _placedFacing = Faced();
    _lastTaken.clear();
    _framesUnsettled = 0;
    if (const auto layout = _uiGroup->Get<engine::LayoutGroup>()) layout->Arrange();
    // Its bottom edge stays where it is as it unfolds.
    base::Rect unfolded = engine::ScreenRect(*_uiGroup);
    unfolded.height = _uiGroup->LocalRect().height;
    _uiGroup->placement.position.y = LowestFreeBottom(std::move(taken), unfolded, unfolded.height, _clearance);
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
