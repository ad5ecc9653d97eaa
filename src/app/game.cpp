/*
 * Starts the game: it checks the scene asked for, sets up services, templates and scenes in a
 * fixed order, and loads the first scene.
 */
#include "app/game.h"

#include "app/leftovers.h"
#include "app/wiring.h"
#include "base/console.h"
#include "engine/core/scenes.h"
#include "frame/logging/common_debug.h"

namespace app {
namespace {

[[noreturn]] void RefuseScene(const std::string& name) {
    throw platform::UsageError("there is no scene \"" + name + "\"");
}

}  // namespace

platform::ProgramOption Launch::SceneOption() {
    // The action writes through this, so the Launch must stay in place until the options have been
    // parsed.
    return {"--scene", "NAME", "Starts in this scene; Gallery needs --developer",
            [this](const std::string& name) { scene = name; }};
}

void Launch::CheckScene(const platform::GameOptions& options) const {
    if (!scene.empty() && !HasScene(scene, options.developer)) RefuseScene(scene);
}

Game::Game(platform::Host& host, const platform::GameOptions& options, const Launch& launch) : Engine(host, options) {
    base::console::SetEnabled(options.developer);
    // So that what the start's clean-up and the services refuse is in the game's log.
    SW::CommonDebug::RecordEngineErrors();
    RemoveLeftovers();
    InstallServices();
    RegisterTemplates();
    RegisterScenes();
    // Runs after the registrations and before the first scene is loaded.
    if (launch.prepare) launch.prepare();

    auto& scenes = engine::Global<engine::Scenes>();
    // With no scene named, the first of the registered names is used, so at least one must be
    // registered.
    const std::string first = launch.scene.empty() ? scenes.Names().front() : launch.scene;
    if (!scenes.Load(first)) RefuseScene(first);
    // Carries out the load that Load has just accepted, before the constructor ends.
    scenes.RunPendingLoad();
}

}  // namespace app
