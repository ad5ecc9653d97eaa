#include "lobby/scenes/loading_scene.h"

#include "frame/boot/game_manager.h"
#include "frame/scenes/scene_loader.h"
#include "frame/utility/wait_second.h"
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

// Like every other scene, it is left only once it has faded in, and by fading out.
Routine LoadingScene::LoadingProcess() {
    const Ref<FadeInOut> fade = FadeInOut::Instance();
    fade->FadeIn();
    co_await WaitSecond::Get(fade->_fadeDurationTime);
    SceneLoader::Instance()->_useAsync = true;
    FadeToScene(GameManager::SceneCtr()->NextSceneType);
}

}  // namespace SW
