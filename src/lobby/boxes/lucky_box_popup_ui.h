// The popup that grants one random lucky-box reward at once, shows it and closes by itself.
#pragma once

#include <string_view>

#include "lobby/boxes/box_stage.h"
#include "ui/popup/popup.h"

namespace SW {

class LuckyBoxPopupUI : public CreatedPopup<LuckyBoxPopupUI>, public BoxStage {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/LuckyBoxOpenPopup/LuckyBoxOpenPopupUI";

    // The AP, gold and rubies granted.
    using CloseCallback = Callback<int, int, int>;

    void Open(CloseCallback onCloseCallback);
    void ClosePopUp(bool /*isUnconditional*/) override {}
    void OpenTest() { Open({}); }

    float _boxAutoOpenDelay = 1;
    float _closePopupDelay = 1;

private:
    void Init();
    void SetReward();
    Rewards WonRewards() const;
    Routine OpenAnimation();
    void Close();

    int _totalGetAp = 0;
    int _totalGetGold = 0;
    int _totalGetRuby = 0;
    CloseCallback _onCloseCallback;
};

Ref<LuckyBoxPopupUI> BuildLuckyBoxPopup();

}  // namespace SW
