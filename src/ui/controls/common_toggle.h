// The toggles of every screen: one with callback lists and a long press, and one for a tab.
#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "frame/callbacks/event_delegate_list.h"
#include "ui/controls/click_sound.h"
#include "ui/controls/long_press.h"

namespace SW::UI {

class SoundingToggle : public engine::Toggle {
public:
    void OnPointerEnter(engine::Pointer& pointer) override;
    void OnClick(engine::Pointer& pointer) override;

    // It switches itself on each time it is enabled.
    bool isOnDefault = false;
    FXSound hoverSound{};
    FXSound clickSound{};
    float hoverSoundVolume = 1;
    float clickSoundVolume = 1;

protected:
    // Waits until the rest of its group has been enabled too.
    Routine ClaimGroup();
};

class CommonToggle : public SoundingToggle {
public:
    void OnWake() override;
    void OnEnable() override;
    void OnPointerDown(engine::Pointer& pointer) override;
    void OnPointerUp(engine::Pointer& pointer) override;

    EventDelegateList onSelected;
    EventDelegateList onUnselected;
    // Off while either list runs, so that a change made by the list itself runs none.
    bool isSendEvent = true;
    float LongClickDuration = 1;
    EventDelegateList onLongClick;

private:
    void onValueCahanged(bool isOn);

    LongPress _longPress;
};

class CommonTabToggle : public SoundingToggle {
public:
    void Refresh();

    void OnWake() override;
    void OnEnable() override;

    // Shown while the toggle is on.
    std::vector<Ref<Object>> _frames;
};

}  // namespace SW::UI
