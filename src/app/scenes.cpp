#include "engine/core/scenes.h"

#include "app/developer/developer_tools.h"
#include "app/gallery/gallery.h"
#include "app/wiring.h"
#include "engine/application.h"
#include "lobby/scenes/scene_layouts.h"
#include "play/scene/ingame_scene_layout.h"

namespace app {
namespace {

std::function<void()> WithDeveloperTools(void (*buildScene)()) {
    return [buildScene] {
        buildScene();
        if (engine::application::IsDeveloper()) BuildDeveloperTools();
    };
}

}  // namespace

void RegisterScenes() {
    auto& scenes = engine::Global<engine::Scenes>();
    // The program starts in the first, which goes on to the second.
    scenes.Register("Logo", SW::BuildLogoScene);
    scenes.Register("Title", SW::BuildTitleScene);
    scenes.Register("Lobby", WithDeveloperTools(SW::BuildLobbyScene));
    scenes.Register("Loading", SW::BuildLoadingScene);
    scenes.Register("Ingame", WithDeveloperTools(SW::BuildIngameScene));
    if (engine::application::IsDeveloper()) scenes.Register("Gallery", BuildGalleryScene);
}

}  // namespace app
