#include "lobby/scenes/scene_layouts.h"

#include <string>

#include "engine/application.h"
#include "frame/boot/game_manager.h"
#include "lobby/scenes/loading_scene.h"
#include "lobby/scenes/logo_scene.h"
#include "lobby/scenes/title_scene.h"
#include "services/notifications/notification_manager.h"
#include "ui/layout/layout.h"
#include "ui/overlay/scene_fixtures.h"

namespace SW {
namespace {

using namespace ui;

Ref<Object> DuskScreen(std::string name) {
    const Ref<Object> screen = ScreenCanvas(std::move(name));
    DuskBackdrop(screen);
    return screen;
}

TextRef ProductName() {
    return Label(std::string(engine::application::kProductName), theme::kDisplay.OnDark());
}

}  // namespace

void BuildLogoScene() {
    const Ref<Object> screen = ScreenCanvas("LogoScene");
    screen->Add<Modules::Splash_Screen::Scripts::LogoScene>();
    Put(screen, Stretch(), Solid(theme::kDim));
    Put(screen, AtCentre(), ProductName());
}

void BuildTitleScene() {
    GameManager::Instance();
    BuildPersistentObjects();
    engine::NewObject("NotificationManager").Add<NotificationManager>();
    BuildSceneFixtures();

    const Ref<Object> screen = DuskScreen("TitleScene");
    auto& title = screen->Add<TitleScene>();
    Put(screen, AtTop(360), ProductName());
    const Column progress(screen, AtBottom(120).Inset(100), {.gap = theme::kSmallGap});
    title.textDownloadPercent = progress.Add(Label("0%", theme::kBody.OnDark()));
    title.spriteDownloadLoadingBar = progress.Add(Gauge({.track = theme::kGlass})).fill;
    title.policyUI = BuildPublisherPolicyUI();
}

void BuildLoadingScene() {
    BuildSceneFixtures();
    const Ref<Object> screen = DuskScreen("LoadingScene");
    screen->Add<LoadingScene>();
    Put(screen, AtCentre(), Spinner(104));
}

}  // namespace SW
