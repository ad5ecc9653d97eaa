// The game's part of the frame object: the boot order of the services, the music's pitch, and what leaving saves.
#pragma once

#include "frame/boot/game_manager_hooks.h"
#include "frame/scenes/scene_type.h"

namespace app {

class GameManagerWiring final : public SW::GameManagerHooks {
public:
    void Boot() override;
    // The music follows the time scale, so it stops while the game is paused. A save that failed is tried again.
    void OnFrame() override;
    void OnBackground() override;
    void OnQuit() override;

private:
    static constexpr float kSecondsBetweenTries = 30;

    // A scene change, or a while since a save last failed.
    bool IsChanceToSave();

    SW::SceneType _scene = SW::SceneType::None;
    float _nextTry = 0;
};

}  // namespace app
