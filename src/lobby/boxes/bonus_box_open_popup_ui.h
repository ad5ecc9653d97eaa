// The popup that opens the bonus boxes of a run, one group of a type at a time.
#pragma once

#include <string_view>
#include <vector>

#include "data/records/bonus_box_info.h"
#include "engine/core/answer.h"
#include "lobby/boxes/box_stage.h"
#include "ui/controls/press_lock.h"
#include "ui/popup/popup.h"

namespace SW {

// The run's result has granted the groups; the popup opens them one by one, and its advertisement adds the second
// share of the group on show.
class BonusBoxOpenPopupUI : public CreatedPopup<BonusBoxOpenPopupUI>, public BoxStage {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/BonusBoxOpenPopup/BonusBoxOpenPopupUI";

    using BonusBoxInfo = SW::BonusBoxInfo;
    // The AP, gold and rubies granted in all, and whether an advertisement doubled the last group on show.
    struct Outcome {
        int ap = 0;
        int gold = 0;
        int ruby = 0;
        bool isAdReward = false;
    };

    // The corner icon of one box type.
    struct BoxIconInfo {
        int _boxType = 0;
        Ref<Object> _groupObject;
        Ref<UI::CommonText> _valueText;
    };

    // The answer is given as it closes, and closed without one when the popup goes otherwise.
    engine::Answer<Outcome> Open(int musicindex, std::vector<BonusBoxInfo> boxGroups);
    void OnClickBonusBox() { _tap.Give(true); }
    void OnClickAdVideo();
    void OnClickClose() { Close(); }
    void ClosePopUp(bool isUnconditional) override;
    // Nothing is granted but what its advertisement adds.
    void OpenTest() { Open(1, DrawBonusBoxes(_testRewardList)); }
    void CloseTest() { Close(); }
    void OnDestroy() override { _closed.Close(); }

    Ref<Object> _closeBtnObject;
    std::vector<BoxIconInfo> _boxIconGroups;
    // Takes the tap that goes on to the next group.
    Ref<Object> _boxIconClickTriggerObject;
    Ref<Object> _centerBonusBoxCountGroup;
    Ref<UI::CommonText> _centerBonusBoxCountText;
    std::vector<Ref<engine::CanvasGroup>> _centerSkeletonFadeList;
    Ref<Object> _centerSkeletonClickTriggerObject;
    Ref<Object> _adBtnObject;
    std::vector<Ref<engine::CanvasGroup>> _adBtnFadeList;
    std::vector<int> _testRewardList{1, 2, 3};

    float _boxFadeWaitTime = 0.1f;
    float _boxFadeTime = 0.1f;
    float _btnFadeWaitTime = 0.1f;
    float _btnFadeTime = 0.1f;

private:
    void Init();
    void UpdateIconGroup() const;
    Routine BonusAnimation();
    Routine OpenGroup(BonusBoxInfo* group);
    Routine AwaitTap(Ref<Object> trigger);
    engine::Tween Fade(const std::vector<Ref<engine::CanvasGroup>>& groups, float from, float to, float seconds);
    void DoubleGroup();
    void Close();

    int _musicindex = 0;
    // In the order won; fixed from Open on.
    std::vector<BonusBoxInfo> _boxGroupInfos;
    BonusBoxInfo* _currentBoxInfo = nullptr;
    bool _isValidClose = false;
    // The tap on the box, or the one that goes on to the next group.
    engine::Answer<> _tap;
    PressLock _adRewardWait;
    engine::Answer<Outcome> _closed;
};

Ref<BonusBoxOpenPopupUI> BuildBonusBoxOpenPopup();

}  // namespace SW
