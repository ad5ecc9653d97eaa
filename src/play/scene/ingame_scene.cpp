/*
 * Loads the song, uncovers the screen and passes presses on to the game mode. Reveal, started on
 * the first frame, waits for the load and then for the fade before the movers slide in. The run
 * itself begins later, when the song panel calls OnClickStart.
 */
#include "play/scene/ingame_scene.h"

#include <utility>

#include "data/player/data_manager.h"
#include "engine/application.h"
#include "engine/tween/tween.h"
#include "frame/boot/game_manager.h"
#include "frame/utility/global_value_utility.h"
#include "play/mode/guitar_game_mode.h"
#include "play/pause/ingame_menu.h"
#include "play/run/auto_play_utility.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {

using SWUtility::GlobalValueUtility;

Ref<IngameScene> IngameScene::Find() {
    const auto registry = GameManager::SceneCtr();
    return registry ? registry->GetScene<IngameScene>() : nullptr;
}

void IngameScene::OnWake() {
    SceneBase::OnWake();
    // Reading the flag also clears it, so a later load that cost nothing cannot inherit this
    // payment.
    _isApSpent = std::exchange(GlobalValueUtility::IsApSpentForNextPlay(), false);
}

void IngameScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    StartRoutine(Reveal());
}

Routine IngameScene::Reveal() {
    co_await _gameMode->LoadGameData(GlobalValueUtility::PlayMusicIndex());
    const Ref<FadeInOut> fade = FadeInOut::Instance();
    fade->FadeIn();
    co_await Seconds(fade->_fadeDurationTime);
    for (const Ref<AppearDisappearMoveObject>& mover : _appearDisappearMoveObject) mover->AppearAction();
    GlobalValueUtility::HomeFeturedMusicIndex() = -1;
}

void IngameScene::OnForeground() {
    // The pause overlay takes over, or its button would resume the run underneath the open menu.
    if (_menu->_isOpen) _menu->MenuClose();
    _gameMode->GuitarGamePause();
    SceneBase::OnForeground();
}

void IngameScene::OnClickStart() {
    // The layout left the display's alpha at 0; it fades to 1 while the run is starting.
    engine::tween::FadeGroup(_scoreDisplay, 1, FadeInOut::Instance()->_fadeDurationTime);
    StartRoutine(_gameMode->GuitarGameStart());
}

void IngameScene::OnClickUnPause() {
    _gameMode->GuitarGameUnPause();
}

void IngameScene::OnClickAutoPlay(bool active) {
    SWUtility::AutoPlayUtility::IsAutoPlay() = active;
}

void IngameScene::OnClickGameExit() {
    engine::application::Quit();
}

void IngameScene::RefundAp() {
    // Clearing the flag here lets one load give back 1 AP at most, however often this is called.
    if (std::exchange(_isApSpent, false)) DataManager::PlayerInfo().ChangeWallet(Currency::Ap, 1);
}

}  // namespace SW
