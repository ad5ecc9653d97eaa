// The offer to go on after a failure: for free in the tutorial, else for an advertisement or rubies against a timer.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/images/image.h"
#include "engine/tween/tween.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/scenes/pop_up.h"
#include "frame/utility/global_value_utility.h"
#include "ui/controls/press_lock.h"
#include "ui/text/common_text.h"

namespace SW {

struct ContinueGoal;

// The failed run. Unless the scene closes the screen, exactly one of the two callbacks is called.
struct ContinueOffer {
    Mode::Guitar::GameModeType gameMode = Mode::Guitar::GameModeType::None;
    int curScore = 0;
    // Still needed for the next star or crown.
    int nextNeedScore = 0;
    int getStar = 0;
    int getCrown = 0;
    int curSpeedUpStep = 0;
    Action onContinueCallback;
    Action onCloseCallback;
    bool isTutorial = false;
    // The song's bonus tiles.
    int rewardCount = 0;
    // Continues already used in this run.
    int continueCount = 0;
    bool isHighLightPlay = false;
};

class IngameContinueUI : public CommonBehaviour, public IPopUp {
public:
    // A row of stars or crowns; each lit icon lies over its empty one.
    struct PointIcons {
        Ref<Object> group;
        std::vector<Ref<engine::Image>> on;
    };

    void Open(ContinueOffer offer);
    void Close();
    void ClosePopUp(bool isUnconditional) override;

    void OnClickFree();
    void OnClickAd();
    void OnClickItem();
    void OnClickClose();

    // The next star or crown, against the timer.
    void UpdatePage1();
    // A second appeal, without the timer. No flow turns to it.
    void UpdatePage2();
    // Blinks the graphic until it is stopped.
    Routine SpeedUpPointAnimation(Ref<engine::Graphic> graphic) const;
    void TestOpen() {}

    Ref<Object> _mainUIGroup;
    Ref<engine::Image> _bgImage;
    Ref<Object> _uiGroupNormal, _uiGroupTutorial, _closeBtnObject;
    Ref<UI::CommonText> _messageText, _messageText_Tutorial;
    PointIcons _starIcons, _crownIcons;
    Ref<Object> _rewardGroup, _speedUpGroup;
    Ref<UI::CommonText> _rewardText, _speedUpStepText;
    Ref<Object> _timeGaugeGroup;
    Ref<engine::Image> _timeGaugeImage;

    // The ruby button, which is pale while the rubies are short.
    Ref<UI::CommonText> _itemBtnText;
    Ref<engine::Image> _ContinueBtnBGImg, _ContinueIconImg;
    Color _ContinueActiveColor = base::kWhite;
    Color _ContinueActiveBtnColor, _ContinueInactiveBtnColor, _ContinueInactiveIconColor, _ContinueInactiveTextColor;

    float _waitTime = 10;
    float _blinkTime = 0.5f;

private:
    void UpdateUI();
    void UpdateTutorialUI();
    void UpdatePageTutorial();
    void UpdateContinueBtn();
    void ShowGoal(const ContinueGoal& goal);
    void SetPointIcon(const PointIcons& icons, int count, bool lastPointAnimation);
    void SetRewardIcon(int count);
    Routine LastPointAnimation(Ref<Object> icon) const;
    Routine Blink(Callback<bool> show) const;

    void SetClosable(bool closable);
    void ResumeOffer();
    void Continue(std::string_view eventFormat);
    void GiveUp();

    ContinueOffer _offer;
    PressLock _adContinueOneTimeCheck;
    bool _isValidClose = false;
    engine::Tween _timer;
    RoutineHandle _blink;
};

// It is placed inactive.
Ref<IngameContinueUI> BuildIngameContinueUI();

}  // namespace SW
