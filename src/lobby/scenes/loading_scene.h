// The scene between two others: it opens the registry's next scene.
#pragma once

#include "frame/scenes/scene_base.h"

namespace SW {

class LoadingScene : public SceneBase {
public:
    LoadingScene() : SceneBase("Loading", SceneType::Loading) {}

    void OnFirstFrame() override;
    void OnDestroy() override;
    void EscapeInput() override {}

private:
    static Routine LoadingProcess();
};

}  // namespace SW
