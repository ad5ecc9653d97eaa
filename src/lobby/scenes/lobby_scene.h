// The scene of the lobby's pages, from which a song is started.
#pragma once

#include "frame/scenes/scene_base.h"

namespace SW {

class LobbyScene : public SceneBase {
public:
    LobbyScene() : SceneBase("Lobby", SceneType::Lobby) {}

    void OnFirstFrame() override;
    bool LoadedDone() const override { return _sceneLoadedDone; }

private:
    Routine StartLobbyScene();

    bool _sceneLoadedDone = false;
};

}  // namespace SW
