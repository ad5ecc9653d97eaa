// What the frame object leaves to the game above the frame, as engine::Service<GameManagerHooks>(): the boot order, and
// the game's part of each frame, of going to the background and of quitting.
#pragma once

namespace SW {

class GameManagerHooks {
public:
    virtual ~GameManagerHooks() = default;

    // Once, as the frame object wakes. Each step may rely on those before it.
    virtual void Boot() = 0;
    // After the frame's managers.
    virtual void OnFrame() = 0;
    virtual void OnBackground() = 0;
    virtual void OnQuit() = 0;
};

}  // namespace SW
