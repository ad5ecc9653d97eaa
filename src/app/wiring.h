// The three lists that make the engine this game.
#pragma once

#include <string_view>

namespace app {

// The implementation behind each interface of sdk/ and frame/.
void InstallServices();
void RegisterTemplates();
// The game starts in the first.
void RegisterScenes();
// Whether RegisterScenes would add it. Needs no world.
bool HasScene(std::string_view name, bool developer);

}  // namespace app
