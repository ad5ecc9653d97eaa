// The panel before a run: it shows the song and the player's record, and takes the choice of mode.
#pragma once

#include <vector>

#include "data/records/music_info.h"
#include "engine/animation/skeleton.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/scenes/pop_up.h"
#include "frame/utility/global_value_utility.h"
#include "play/song_panel/song_points.h"
#include "ui/controls/press_lock.h"
#include "ui/movers/appear_disappear_move_object.h"
#include "ui/text/common_text.h"

namespace SW {

class IngameMusicInfo : public CommonBehaviour, public IPopUp {
public:
    void Init();
    void Appear();
    // An unknown song leaves the panel as Init does.
    void SetMusicInfo(int musicIndex, bool isHighLightPlay);
    void Disappear();
    void Close();
    void ClosePopUp(bool isUnconditional) override;

    // Of these three, only the first press counts.
    void OnClickClearModeStart();
    // Starts the endless mode.
    void OnClickSpeedUpChallengeModeStart();
    void OnClickReturnToHome();

    // Moves the panel at `speed` units a second, then hides it.
    Routine MoveAction(Vec3 start, Vec3 end, float speed);

    void OnWake() override { _orgPosition = _musicInfoGroup->LocalPosition(); }

    Ref<Object> _musicInfoGroup;
    Ref<AppearDisappearMoveObject> _musicInfoAppearDisappear;
    Ref<UI::CommonText> _titleText, _artistText, _preScoreText;
    Ref<Object> _clearIconGroup;
    Ref<SongPoints> _points;

    Ref<Object> _backBtnObject, _touchToPlayObject, _modeSelectGroup, _modeSelectDescGroup;
    // The endless mode's button, usable and locked.
    Ref<Object> _ChallangeModeEnableGrouop, _ChallangeModeDisableGrouop;
    std::vector<Ref<AppearDisappearMoveObject>> _modeSelectBtnAppearDisappearList;
    Ref<engine::Skeleton> _clearModeSkeleton, _endlessModeSkeleton;
    // By instrument type.
    std::vector<engine::SkeletonDataRef> _clearModeSkeletonData;

private:
    void ShowRecord(const GameData::MusicInfo& record);
    void ShowModes(bool isHighLightPlay, bool isCleared);
    void StartMode(Mode::Guitar::GameModeType mode);

    Vec3 _orgPosition{0};
    bool _isValidClose = false;
    PressLock _choiceLock;
};

// It is placed inactive.
Ref<IngameMusicInfo> BuildIngameMusicInfo();

}  // namespace SW
