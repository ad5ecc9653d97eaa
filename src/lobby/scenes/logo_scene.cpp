/*
 * Keeps the logo up for 1.75 seconds, then loads the scene whose name follows the active one in
 * the list, which must therefore not be the last.
 */
#include "lobby/scenes/logo_scene.h"

#include <algorithm>

#include "engine/core/scenes.h"

namespace Modules::Splash_Screen::Scripts {

void LogoScene::OnFirstFrame() {
    StartRoutine(ShowThenGoOn());
}

Routine LogoScene::ShowThenGoOn() {
    constexpr float kLogoSeconds = 1.75f;
    co_await Seconds(kLogoSeconds);
    auto& scenes = Global<engine::Scenes>();
    const auto names = scenes.Names();
    scenes.Load(names.at(std::ranges::find(names, scenes.ActiveName()) - names.begin() + 1));
}

}  // namespace Modules::Splash_Screen::Scripts
