#include "lobby/scenes/scene_layouts.h"

#include "frame/boot/game_manager.h"
#include "frame/scenes/scene_loader.h"
#include "lobby/scenes/loading_scene.h"
#include "lobby/scenes/lobby_scene.h"
#include "lobby/scenes/logo_scene.h"
#include "lobby/scenes/title_scene.h"
#include "services/notifications/notification_manager.h"

namespace SW {

void BuildLogoScene() {
    engine::NewObject("LogoScene").Add<Modules::Splash_Screen::Scripts::LogoScene>();
}

void BuildTitleScene() {
    GameManager::Instance();
    engine::NewObject("NotificationManager").Add<NotificationManager>();
    auto& title = engine::NewObject("TitleScene").Add<TitleScene>();
    title.textDownloadPercent = engine::NewObject("Percent").Add<engine::Text>();
    title.spriteDownloadLoadingBar = engine::NewObject("Bar").Add<engine::Image>();
    engine::NewObject("SceneLoader").Add<SceneLoader>();
}

void BuildLoadingScene() {
    engine::NewObject("LoadingScene").Add<LoadingScene>();
    engine::NewObject("SceneLoader").Add<SceneLoader>();
}

void BuildLobbyScene() {
    GameManager::Instance();
    engine::NewObject("LobbyScene").Add<LobbyScene>();
    engine::NewObject("SceneLoader").Add<SceneLoader>();
}

}  // namespace SW
