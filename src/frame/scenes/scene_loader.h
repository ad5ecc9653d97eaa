// A scene's way out: a screen sets the target and fades out, and the end of the fade calls SceneLoad.
#pragma once

#include "frame/behaviour/common_behaviour.h"
#include "frame/scenes/scene_type.h"

namespace SW {

class SceneLoader : public CommonBehaviour {
public:
    // The loader that woke last; absent once its scene has gone.
    static Ref<SceneLoader> Instance();

    void SceneLoad();
    bool IsSceneLoad() const { return _isSceneLoad; }

    void OnWake() override;

    SceneType _loadsceneType = SceneType::None;
    bool _useAsync = false;
    LoadSceneMode _loadSceneMode = LoadSceneMode::Single;
    // Whether to go through the loading scene.
    bool _useLoadScene = false;
    SceneType _loadingSceneType = SceneType::Loading;
    // Optional: a full-screen image that blocks input while the change is under way.
    Ref<Component> _rayCastImage;

private:
    bool _isSceneLoad = false;
};

}  // namespace SW
