// The kinds of scene, and what a scene's controller offers the scene registry.
#pragma once

#include "engine/core/scenes.h"

namespace SW {

enum class SceneType : int { None, Logo, Title, Lobby, Ingame, Sync, Loading, Max };

using engine::LoadSceneMode;

struct ISceneControllerBase {
    virtual ~ISceneControllerBase() = default;
};
struct ISceneControllerLoaded : virtual ISceneControllerBase {
    virtual bool LoadedDone() const = 0;
    virtual void SceneLoaded() = 0;
};
struct ISceneControllerDestroy : virtual ISceneControllerBase {
    virtual void SceneDestroy() = 0;
};
struct ISceneControllerProgress : virtual ISceneControllerBase {
    virtual void NextSceneProgress(float progress) = 0;
};
struct ISceneControllerDone : virtual ISceneControllerBase {
    virtual void SceneDone() = 0;
};

}  // namespace SW
