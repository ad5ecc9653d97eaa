// The popup that grants one random lucky-box reward at once, shows it and closes by itself.
#pragma once

#include <string_view>

#include "engine/core/answer.h"
#include "lobby/boxes/box_stage.h"
#include "ui/popup/popup.h"

namespace SW {

class LuckyBoxPopupUI : public CreatedPopup<LuckyBoxPopupUI>, public BoxStage {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/LuckyBoxOpenPopup/LuckyBoxOpenPopupUI";

    // The AP, gold and rubies granted.
    struct Outcome {
        int ap = 0;
        int gold = 0;
        int ruby = 0;
    };

    // The answer is given as it closes, and closed without one when the popup goes otherwise.
    engine::Answer<Outcome> Open();
    void ClosePopUp(bool /*isUnconditional*/) override {}
    void OpenTest() { Open(); }
    void OnDestroy() override { _closed.Close(); }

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
    engine::Answer<Outcome> _closed;
};

Ref<LuckyBoxPopupUI> BuildLuckyBoxPopup();

}  // namespace SW
