/*
 * Fills the song panel, takes one choice from the player and closes. SetMusicInfo resets the panel
 * through Init, then shows the song, the record and the modes. A chosen mode is stored globally
 * before IngameScene starts the run, while the way back goes through the game mode's ClearAll.
 * Init enters the panel among the popups and Close takes it out again.
 */
#include "play/song_panel/ingame_music_info.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "play/mode/guitar_game_mode.h"
#include "play/scene/ingame_scene.h"
#include "ui/overlay/fade_in_out.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW {
namespace {

using Mode::Guitar::GameModeType;
namespace skeletons = SWUtility::SkeletonUtility;

// Shared by the fade and the delayed Close, so the panel is switched off as its fade ends.
constexpr float kCloseDelay = 0.2f;

// The panel opens a frame before the load ends, and leaving then would take the chart from under it.
bool IsSongLoaded() {
    const Ref<IngameScene> scene = IngameScene::Find();
    return scene && scene->_gameMode->IsLoaded();
}

}  // namespace

void IngameMusicInfo::Init() {
    AddPopUpIInterface();
    _titleText->SetText("");
    _artistText->SetText("");
    _preScoreText->SetText("-");
    _points->Show(nullptr);
    for (const Ref<Object>& part : {_backBtnObject, _modeSelectGroup, _modeSelectDescGroup}) {
        part->SetActive(true);
    }
    _clearIconGroup->SetActive(false);
    _touchToPlayObject->SetActive(false);
}

void IngameMusicInfo::Appear() {
    Owner().SetActive(true);
    _isValidClose = true;
    // MoveAction may have left the group elsewhere, so it goes back to the place noted on waking.
    _musicInfoGroup->SetLocalPosition(_orgPosition);
}

void IngameMusicInfo::SetMusicInfo(int musicIndex, bool isHighLightPlay) {
    Init();
    const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song) return;

    _titleText->SetText(song->NumberedTitle());
    _artistText->SetText(song->Artist());
    // A negative type turns into a huge index in this cast, so one comparison rejects both ends
    // and the figure stays as it was.
    if (const auto instrument = static_cast<std::size_t>(song->instrumentType);
        instrument < _clearModeSkeletonData.size()) {
        _clearModeSkeleton->SetData(_clearModeSkeletonData[instrument]);
        skeletons::SetAnimation(_clearModeSkeleton, 0, "idle", true);
    }

    const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(musicIndex);
    if (record) ShowRecord(*record);
    // Without a record the second argument is false, which locks the endless mode just as a bonus
    // record does.
    ShowModes(isHighLightPlay, record && !record->IsBonus);
    _musicInfoAppearDisappear->AppearAction();
}

void IngameMusicInfo::ShowRecord(const GameData::MusicInfo& record) {
    // A best score of 0 leaves the dash that Init put there.
    if (record.MaxScore > 0) _preScoreText->SetText(std::to_string(record.MaxScore));
    _clearIconGroup->SetActive(!record.IsBonus);
    _points->Show(&record);
}

void IngameMusicInfo::ShowModes(bool isHighLightPlay, bool isCleared) {
    _modeSelectGroup->SetActive(!isHighLightPlay);
    _modeSelectDescGroup->SetActive(!isHighLightPlay);
    _touchToPlayObject->SetActive(isHighLightPlay);
    if (isHighLightPlay) return;
    _ChallangeModeEnableGrouop->SetActive(isCleared);
    _ChallangeModeDisableGrouop->SetActive(!isCleared);
    for (const Ref<AppearDisappearMoveObject>& mover : _modeSelectBtnAppearDisappearList) mover->AppearAction();
}

void IngameMusicInfo::OnClickClearModeStart() {
    if (!_choiceLock.Take()) return;
    _touchToPlayObject->SetActive(false);
    StartMode(GameModeType::ClearMode);
}

void IngameMusicInfo::OnClickSpeedUpChallengeModeStart() {
    if (_choiceLock.Take()) StartMode(GameModeType::EndlessTileMode);
}

void IngameMusicInfo::StartMode(GameModeType mode) {
    SWUtility::GlobalValueUtility::GameMode() = mode;
    _backBtnObject->SetActive(false);
    _modeSelectDescGroup->SetActive(false);
    if (const Ref<IngameScene> scene = IngameScene::Find()) {
        Disappear();
        scene->OnClickStart();
    }
}

void IngameMusicInfo::OnClickReturnToHome() {
    const Ref<IngameScene> scene = IngameScene::Find();
    // The lock is tried last, so a press that finds no scene or game mode does not use it up.
    if (!scene || !scene->_gameMode || !_choiceLock.Take()) return;
    scene->_gameMode->ClearAll(Tie(this, [this, scene] {
        // The refund comes before the fade to the lobby, while the scene that holds the paid flag
        // is still there.
        scene->RefundAp();
        FadeToScene(SceneType::Lobby);
        Close();
    }));
}

void IngameMusicInfo::Disappear() {
    _musicInfoAppearDisappear->DisAppearAction();
    for (const Ref<AppearDisappearMoveObject>& mover : _modeSelectBtnAppearDisappearList) mover->DisAppearAction();
    // Turned off at once, so an ordinary ClosePopUp during the fade does not also head for the
    // lobby.
    _isValidClose = false;
    engine::tween::FadeGroup(Owner(), 0, kCloseDelay);
    engine::tween::After(kCloseDelay, BIND(this, IngameMusicInfo::Close));
}

void IngameMusicInfo::Close() {
    RemovePopUpIInterface();
    _isValidClose = false;
    Owner().SetActive(false);
    skeletons::StopAnimation(_clearModeSkeleton);
    skeletons::StopAnimation(_endlessModeSkeleton);
}

void IngameMusicInfo::ClosePopUp(bool isUnconditional) {
    // An unconditional call just closes the panel. Any other acts as the back button, and does
    // nothing before the song is loaded.
    if (isUnconditional) {
        Close();
    } else if (_isValidClose && IsSongLoaded()) {
        OnClickReturnToHome();
    }
}

Routine IngameMusicInfo::MoveAction(Vec3 start, Vec3 end, float speed) {
    // The speed must be above zero: 600 units at 1200 a second take 0.5 seconds. With `start`
    // equal to `end` the time is 0, so the loop and its division are skipped.
    const float seconds = glm::distance(start, end) / speed;
    for (float elapsed = 0; elapsed < seconds;) {
        // Capped at the full time, so that a long frame cannot carry the panel past `end`.
        elapsed = std::min(elapsed + engine::time::Delta(), seconds);
        _musicInfoGroup->SetLocalPosition(start + (end - start) * (elapsed / seconds));
        co_await NextFrame();
    }
    Owner().SetActive(false);
}

}  // namespace SW
