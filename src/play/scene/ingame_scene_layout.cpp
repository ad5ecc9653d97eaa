/*
 * Builds the objects of the in-game scene and joins them together. BuildIngameScene makes the play
 * field early, since the scene and the menu both need its game mode. The pause, song, continue and
 * result screens are then handed to that mode.
 */
#include "play/scene/ingame_scene_layout.h"

#include "engine/application.h"
#include "engine/draw/canvas/canvas.h"
#include "frame/boot/game_manager.h"
#include "play/continue/ingame_continue_ui.h"
#include "play/field/play_field_layout.h"
#include "play/hud/play_score_ui.h"
#include "play/mode/guitar_game_mode.h"
#include "play/pause/ingame_menu.h"
#include "play/result/ingame_result_ui.h"
#include "play/run/auto_play_utility.h"
#include "play/scene/ingame_scene.h"
#include "play/scene/screen_order.h"
#include "play/song_panel/ingame_music_info.h"
#include "ui/layout/layout.h"
#include "ui/movers/mover_layout.h"
#include "ui/overlay/scene_fixtures.h"

namespace SW {
namespace {

using namespace ui;

void AddRunControls(IngameScene& scene) {
    const Ref<Object> screen = ScreenCanvas("RunControls", screen_order::kRunControls);
    const Ref<Object> controls = Group(screen, "Controls");
    // The pause button and the developer's controls all hang from this one group, so they slide in
    // together.
    scene._appearDisappearMoveObject = {SlidingIn(controls, {0, 240})};
    const IconButtonOptions look{.size = 72, .face = theme::kInk.WithAlpha(0.45f)};
    Put(controls, AtTopLeft(theme::kMargin, theme::kMargin),
        IconButton(icon::kPause, BIND(scene._menu, IngameMenu::MenuOpen), look));
    // For anyone but a developer _autoPlayToggle stays empty, so code that uses it must check for
    // that.
    if (!engine::application::IsDeveloper()) return;

    Put(controls, AtTopRight(theme::kMargin, theme::kMargin),
        IconButton(icon::kClose, BIND(scene, IngameScene::OnClickGameExit), look));
    scene._autoPlayToggle = Put(controls, AtTopRight(12, 176), Switch(BIND(scene, IngameScene::OnClickAutoPlay)));
    // The flag lives outside the scene, so a new switch has to take its state from there.
    scene._autoPlayToggle->SetOnQuietly(SWUtility::AutoPlayUtility::IsAutoPlay());
    Put(scene._autoPlayToggle, AtBottom(-32), Label("Auto", theme::kSmall.OnDark()));
}

Ref<Object> BuildPauseOverlay(IngameScene& scene) {
    // Starts hidden. Its order puts it above the run controls and the song panel, but below the
    // continue and result screens.
    const Ref<Object> screen = Hidden(ScreenCanvas("PauseOverlay", screen_order::kPause));
    Put(screen, Stretch(), Blocker(theme::kDim.WithAlpha(0.7f)));
    const Column body(screen, AtCentre(), {.gap = theme::kLargeGap, .width = 440});
    body.Add(Icon(icon::kPause, 120, theme::kLavender));
    body.Add(LocalisedLabel("PAUSE_TITLE", theme::kDisplay.OnDark()));
    body.Add(PrimaryButton("PAUSE_CONTINUE", BIND(scene, IngameScene::OnClickUnPause), {.icon = icon::kPlay}));
    return screen;
}

}  // namespace

void BuildIngameScene() {
    GameManager::Instance();
    const SceneFixtures fixtures = BuildSceneFixtures();
    fixtures.loader->_loadsceneType = SceneType::Lobby;

    auto& scene = engine::NewObject("IngameScene").Add<IngameScene>();
    Mode::Guitar::GuitarGameMode& mode = *Mode::Guitar::BuildPlayField();
    scene._gameMode = mode;
    scene._scoreDisplay = mode._playScoreUI->Owner();
    // Clear from the start; OnClickStart fades this same canvas group in.
    scene._scoreDisplay->GetOrAdd<engine::CanvasGroup>().alpha = 0;
    // Has to come before AddRunControls, whose pause button binds to scene._menu.
    scene._menu = BuildIngameMenu(fixtures.fade, fixtures.loader);
    scene._menu->_gameMode = mode;
    AddRunControls(scene);

    mode._applicationPauseUI = BuildPauseOverlay(scene);
    mode._musicInfoUI = BuildIngameMusicInfo();
    mode._continueUI = BuildIngameContinueUI();
    mode._resultUI = BuildIngameResultUI();
}

}  // namespace SW
