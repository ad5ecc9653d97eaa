// The button of every screen: a click sound, a bounce, a long press, and guards against double taps and being offline.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "frame/callbacks/event_delegate_list.h"
#include "ui/controls/click_sound.h"
#include "ui/controls/long_press.h"

namespace SW::UI {

class CommonButton : public engine::Button {
public:
    enum class ClickAnimationType { None, Default };

    void OnPointerDown(engine::Pointer& pointer) override;
    void OnPointerUp(engine::Pointer& pointer) override;
    void OnClick(engine::Pointer& pointer) override;
    std::string HandlerName() const override;
    float _LongClickDuration() const { return _longClickDuration; }
    Signal<>& onLongClick() { return _onLongClick; }

    // A press that lasts this long raises the two long-click events, and makes no click.
    float _longClickDuration = 1;
    Signal<> _onLongClick;
    EventDelegateList _onLongClickEvent;
    // Runs after `clicked`.
    EventDelegateList _onClickEvent;
    FXSound _clickSound = DefaultClickSound();
    float _clickSoundVolume = 1;
    ClickAnimationType _animationType = ClickAnimationType::Default;
    std::vector<Ref<Object>> _animationObjList;
    bool _onlineCheck = false;
    // Guards nothing: no part of the game needs a server login.
    bool _loginDoneCheck = false;
    // Ignores a click that follows the last accepted one within the delay, in real seconds.
    bool _useClickDelay = false;
    float _clickDelayTime = 0.5f;
    Vec3 firstScale{0.9f, 0.9f, 1};
    Vec3 secondScale{0.98f, 0.98f, 1};

private:
    bool PassesClickDelay();
    void Bounce(Ref<Object> object) const;
    void RaiseLongClick();

    LongPress _longPress;
    float _clickTime = 0;
};

}  // namespace SW::UI
