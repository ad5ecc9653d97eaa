// The scene of the lobby's pages, from which a song is started.
#pragma once

#include <vector>

#include "frame/scenes/scene_base.h"
#include "lobby/navigation/bottom_menu.h"
#include "lobby/navigation/lobby_menu_controller.h"
#include "ui/movers/appear_disappear_move_object.h"

namespace SW {

class StartMusicPop;

class LobbyScene : public SceneBase {
public:
    LobbyScene() : SceneBase("Lobby", SceneType::Lobby) {}

    bool IsValidSelectMenu() const { return !_lobbyMenuController->IsMoveMenu(); }
    void SelectBottomMenu(LobbyMenuType menu) { _lobbyMenuController->SelectMenu(menu, true); }

    static void ReturnToTitleProc();
    static void OnClickIngameScene();
    // For developers.
    static void RatePopupTestOpne();

    const std::vector<Ref<AppearDisappearMoveObject>>& AppearDisAppearObject() const { return _appearDisappearObject; }
    float AppearDisAppearMaxdurationTime() const;

    bool LoadedDone() const override { return _sceneLoadedDone; }
    void OnFirstFrame() override;
    void OnDestroy() override;

    // They move in after the fade.
    std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearObject;
    Ref<BottomMenu> _bottomMenuUi;
    Ref<LobbyMenuController> _lobbyMenuController;
    Ref<StartMusicPop> _startMusicPop;

private:
    Routine StartLobbyScene();
    void SetBottomMenu() const;
    // What greets the player once the lobby has loaded.
    Routine StartOtherAction() const;
    void OpenStartMusicPop() const;
    void OpenAutoSaveCheckMsg() const;
    static Routine OpenCrossPromo();

    bool _sceneLoadedDone = false;
};

}  // namespace SW
