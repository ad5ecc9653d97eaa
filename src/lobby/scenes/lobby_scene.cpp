#include "lobby/scenes/lobby_scene.h"

#include "frame/utility/wait_second.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {

void LobbyScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    StartRoutine(StartLobbyScene());
}

Routine LobbyScene::StartLobbyScene() {
    FadeInOut::Instance()->FadeIn();
    co_await WaitSecond::Get(FadeInOut::Instance()->_fadeDurationTime);
    _sceneLoadedDone = true;
}

}  // namespace SW
