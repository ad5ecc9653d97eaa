// The game's part of the frame object: the boot order of the services, the music's pitch, and what leaving saves.
#pragma once

#include "frame/boot/game_manager_hooks.h"

namespace app {

class GameManagerWiring final : public SW::GameManagerHooks {
public:
    void Boot() override;
    // The music follows the time scale, so it stops while the game is paused.
    void OnFrame() override;
    void OnBackground() override;
    void OnQuit() override;
};

}  // namespace app
