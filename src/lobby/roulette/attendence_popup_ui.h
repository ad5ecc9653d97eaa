// The daily roulette: a prize wheel, and a board that gets a stamp and a second reward for every spin.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/commands/mission_play_data.h"
#include "data/server_records/mission_records.h"
#include "engine/animation/skeleton.h"
#include "ui/numbers/text_count_animation.h"
#include "ui/popup/popup.h"

namespace SW {

struct AttendanceInfoCSVData;

// The mission command draws, grants and saves a whole turn at once; this only starts it and plays out what it
// drew.
class AttendencePopupUI : public CreatedPopup<AttendencePopupUI> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/AttendencePopup/AttendencePopUI";

    // Decides what follows the close.
    enum class OpenType { None, LobbyHome, IngameResult, IngameResult_Restart, IngameResult_NextMusic };
    enum StartLook { kFreeLook, kAdLook, kWaitingLook, kStartLooks };

    // One box of the board.
    struct AttandenceIconInfo {
        Ref<Object> getStampIconObject;
        Ref<engine::Skeleton> getStampSkeleton;
        Ref<Object> disableBGImg;
        Ref<Object> selectImg;
    };

    void OpenPop(OpenType opentype);
    void OnClickRuletStart();
    void OnClickClose() { Close(); }
    void ClosePopUp(bool /*isUnconditional*/) override { Close(); }

    void OnFrame() override;

    // Grows and shrinks beside the main group.
    Ref<Object> _boardUIGroup;
    Ref<engine::Image> _divideBG;
    Ref<Object> _ruletBodyTransform;
    Ref<engine::Skeleton> _ruletLightSkeleton;
    Ref<engine::Skeleton> _ruletStarSkeleton;
    Ref<engine::Image> _startBtnImg;
    std::array<engine::SpriteRef, kStartLooks> _startBtnSprites;
    Ref<Object> _adStartTextGroup;
    Ref<UI::CommonText> _startBtntext;
    Ref<Object> _closeBtnGroup;
    std::vector<AttandenceIconInfo> _attandenceIconGroups;
    Ref<Object> _centerRewardScaleGroup;
    Ref<engine::Image> _centerRewardIconImg;
    Ref<TextCountAnimation> _centerRewardValueTxt;
    // AP, gold, ruby.
    std::array<engine::SpriteRef, 3> _centerRewardIconSprites;

    // Turns a second.
    float _startRotateSpeed = 4;
    float _ruletRoateDelay = 4;
    engine::Ease _ruletRotateTweenType = engine::Ease::OutCubic;

private:
    void Init();
    void Close();
    void AfterClose() const;
    static int GetCurAttendenceindex();
    void SetStartButtonUI();
    void SetStartLook(StartLook look);
    Routine RemainTimeCountDown();
    void SetAttandenceIcon();

    // A turn: the spin, its prize, the stamp and the stamp's reward.
    void StartSpin();
    // Draws how long the wheel turns, and gives when the stamp and the end of the turn will come.
    TurnMoments PlanTurn(const RouletteDraw& draw);
    Routine Turn(RouletteDraw draw);
    void InitRoulet();
    Routine Spin(const AttendanceInfoCSVData& prize);
    Routine SetRouletResult();
    Routine ShowStamp(int box, int index);
    // The icon of a reward that the centre can show, or null.
    const engine::SpriteRef* RewardIcon(const AttendanceInfoCSVData* row) const;
    float RewardSeconds(const AttendanceInfoCSVData* row) const;
    Routine SetCenterRewardAppear(const AttendanceInfoCSVData* row);
    Routine SetCenterRewardDisAppear();
    Routine EndTurn();
    engine::Tween FadeDivide(float from, float to, float seconds);

    OpenType _openType = OpenType::None;
    // Degrees, and degrees a second.
    float _rotationRuletEuler = 0;
    float _rotatepersec = 0;
    // From the press to the end of the turn.
    bool _isruletStart = false;
    bool _isValidClose = true;
    RoutineHandle _rouletRemainTimeCoroutine;
};

Ref<AttendencePopupUI> BuildAttendencePopup();

}  // namespace SW
