#include "lobby/scenes/lobby_scene.h"

#include "frame/utility/wait_second.h"

namespace SW {

void LobbyScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    StartRoutine(StartLobbyScene());
}

Routine LobbyScene::StartLobbyScene() {
    co_await NextFrame();
    _sceneLoadedDone = true;
}

}  // namespace SW
