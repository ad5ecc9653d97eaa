/*
 * Remembers the loader that woke last in one global slot, and turns a loader's settings into a
 * single request to the game manager's scene controller.
 */
#include "frame/scenes/scene_loader.h"

#include "frame/boot/game_manager.h"

namespace SW {
namespace {

struct NewestLoader {
    Ref<SceneLoader> loader;
};

}  // namespace

Ref<SceneLoader> SceneLoader::Instance() {
    return Global<NewestLoader>().loader;
}

void SceneLoader::OnWake() {
    Global<NewestLoader>().loader = this;
    // Kept off until SceneLoad, since an enabled image would block input while the scene is in
    // use.
    if (_rayCastImage) _rayCastImage->SetEnabled(false);
}

void SceneLoader::SceneLoad() {
    _isSceneLoad = true;
    if (_rayCastImage) _rayCastImage->SetEnabled(true);
    if (_useLoadScene) {
        GameManager::SceneCtr()->LoadLoadingScene(_loadingSceneType, _loadsceneType, _useAsync, _loadSceneMode);
    } else {
        GameManager::SceneCtr()->LoadScene(_loadsceneType, _useAsync, _loadSceneMode);
    }
}

}  // namespace SW
