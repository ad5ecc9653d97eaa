#include "engine/core/scenes.h"

#include "app/wiring.h"
#include "lobby/scenes/scene_layouts.h"

namespace app {

void RegisterScenes() {
    auto& scenes = engine::Global<engine::Scenes>();
    // The program starts in the first, which goes on to the second.
    scenes.Register("Logo", SW::BuildLogoScene);
    scenes.Register("Title", SW::BuildTitleScene);
    scenes.Register("Lobby", SW::BuildLobbyScene);
    scenes.Register("Loading", SW::BuildLoadingScene);
    scenes.Register("Gallery", [] {});
}

}  // namespace app
