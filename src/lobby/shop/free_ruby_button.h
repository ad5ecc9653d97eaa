// The button that pays the day's free rubies for an advertisement, and counts down once they are used up.
#pragma once

#include "data/commands/play_data_listener.h"
#include "frame/behaviour/common_behaviour.h"
#include "ui/controls/common_button.h"
#include "ui/text/common_text.h"

namespace SW {

// It redraws itself after a reward and when the count-down has run out.
class FreeRubyButton : public CommonBehaviour, public IPlayDataCallbackBase {
public:
    void Refresh();
    // For the owner's click handler.
    void WatchAdvertisement();

    PlayDataBindings BindPlayData() override { return {LOBBY::AD_FREE_RUBY}; }
    void PlayDataResultCallback(PlayDataCode code, short result) override;
    void OnWake() override { AddPlayDataBaseCallback(); }
    void OnEnable() override { Refresh(); }

    Ref<UI::CommonButton> _adButton;
    Ref<Object> _adEnableGroup, _adDisbleGroup;
    // How many are left today.
    Ref<Object> _remainCountGroup;
    Ref<UI::CommonText> _remainCountTxt, _remainTimeTxt;
    bool _showsCountOffline = true;

private:
    RoutineHandle _adFreeRubyRemainTimeCoroutine;
};

// A width of 0 is automatic.
Ref<FreeRubyButton> BuildFreeRubyButton(Action onClick, float width, float height);

}  // namespace SW
