// The whole game on a host: the engine, with the services, templates and scenes wired in and the first scene loaded.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "platform/launch/program.h"

namespace app {

struct Launch {
    // Empty for the usual first scene.
    std::string scene;
    // Runs when all is wired and no scene is there yet: the moment to seed, or to replace a resource or a service.
    std::function<void()> prepare;

    // --scene, which fills `scene`.
    platform::ProgramOption SceneOption();
    // Throws platform::UsageError unless `scene` is one of the game's own. For before anything is opened or written.
    void CheckScene(const platform::GameOptions& options) const;
};

class Game : public engine::Engine {
public:
    // Throws platform::StartError.
    Game(platform::Host& host, const platform::GameOptions& options, const Launch& launch = {});
};

}  // namespace app
