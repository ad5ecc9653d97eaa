// The three lists that make the engine this game.
#pragma once

namespace app {

// The implementation behind each interface of sdk/.
void InstallServices();
void RegisterTemplates();
// The game starts in the first.
void RegisterScenes();

}  // namespace app
