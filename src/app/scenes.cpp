/*
 * Keeps one table of scenes that answers two questions: which builders the engine gets, and
 * whether a scene name may be asked for. Both go through the same developer test, so a name that
 * HasScene accepts is also registered as long as the two see the same developer flag.
 */
#include "engine/core/scenes.h"

#include <algorithm>

#include "app/developer/developer_tools.h"
#include "app/gallery/gallery.h"
#include "app/wiring.h"
#include "engine/application.h"
#include "engine/core/globals.h"
#include "lobby/scenes/scene_layouts.h"
#include "play/scene/ingame_scene_layout.h"

namespace app {
namespace {

// The builder is a template argument, so each instance is a plain function without state whose
// address fits the `build` pointer of the table.
template <void (*BuildScene)()>
void WithDeveloperTools() {
    BuildScene();
    if (engine::application::IsDeveloper()) BuildDeveloperTools();
}

struct SceneEntry {
    const char* name;
    void (*build)();
    bool developerOnly = false;

    bool IsOffered(bool developer) const { return developer || !developerOnly; }
};

// The program starts in the first, which goes on to the second.
constexpr SceneEntry kScenes[] = {
    {"Logo", SW::BuildLogoScene},
    {"Title", SW::BuildTitleScene},
    {"Lobby", WithDeveloperTools<SW::BuildLobbyScene>},
    {"Loading", SW::BuildLoadingScene},
    {"Ingame", WithDeveloperTools<SW::BuildIngameScene>},
    {.name = "Gallery", .build = BuildGalleryScene, .developerOnly = true},
};

}  // namespace

void RegisterScenes() {
    auto& scenes = engine::Global<engine::Scenes>();
    for (const SceneEntry& scene : kScenes) {
        if (scene.IsOffered(engine::application::IsDeveloper())) scenes.Register(scene.name, scene.build);
    }
}

// Takes the flag from the caller instead of the application: "Gallery" gives false without it and
// true with it, while "Logo" gives true both ways.
bool HasScene(std::string_view name, bool developer) {
    return std::ranges::any_of(
        kScenes, [=](const SceneEntry& scene) { return scene.name == name && scene.IsOffered(developer); });
}

}  // namespace app
