#include "lobby/scenes/loading_scene.h"

#include "frame/boot/game_manager.h"
#include "frame/scenes/scene_loader.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {

void LoadingScene::OnFirstFrame() {
    SceneBase::OnFirstFrame();
    StartRoutine(LoadingProcess());
}

void LoadingScene::OnDestroy() {
    SceneBase::OnDestroy();
    if (const auto loader = SceneLoader::Instance()) {
        loader->_useLoadScene = false;
        loader->_useAsync = false;
    }
}

Routine LoadingScene::LoadingProcess() {
    FadeInOut::Instance()->FadeIn();
    co_await NextFrame();
    GameManager::SceneCtr()->LoadScene(GameManager::SceneCtr()->NextSceneType, true);
}

}  // namespace SW
