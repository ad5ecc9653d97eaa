/*
 * Builds the lobby's scene in code: four pages on the screen's canvas, the bars on a second one,
 * and the popups after them. The scene component is made early and receives the menu, the pages
 * and the start popup as they are built, since it uses them from its first frame on.
 */
#include "frame/boot/game_manager.h"
#include "lobby/home/home_menu_item.h"
#include "lobby/language/language_select_pop.h"
#include "lobby/level_up/level_info_pop.h"
#include "lobby/music/music_menu_item.h"
#include "lobby/options/option_menu_item.h"
#include "lobby/ruby_shop/shop_menu_item.h"
#include "lobby/scenes/lobby_scene.h"
#include "lobby/scenes/scene_layouts.h"
#include "lobby/shop/ap_charge_popup_ui.h"
#include "lobby/song_popups/start_music_pop.h"
#include "lobby/wallet/top_bar.h"
#include "services/promotion/cross_promo_manager.h"
#include "ui/layout/layout.h"
#include "ui/overlay/scene_fixtures.h"

namespace SW {

void BuildLobbyScene() {
    using namespace ui;
    GameManager::Instance();
    BuildSceneFixtures();

    const Ref<Object> screen = ScreenCanvas("LobbyScene");
    auto& lobby = screen->Add<LobbyScene>();
    Put(screen, Stretch(), Solid(theme::kCream));

    // The page area stops short of both bars, which are drawn on their own canvas and would
    // otherwise cover its edges.
    const Ref<Object> pages = Put(screen, Stretch({0, 0, theme::kTopBarHeight, theme::kBottomBarHeight}), Box());
    lobby._lobbyMenuController = Named("Pages", pages)->Add<LobbyMenuController>();
    lobby._lobbyMenuController->_menuMoveTime = 0.3f;
    lobby._lobbyMenuController->_menuInfos = {
        {LobbyMenuType::Home, BuildHomePage(pages)},
        {LobbyMenuType::Music, BuildMusicPage(pages)},
        {LobbyMenuType::Shop, BuildShopPage(pages)},
        {LobbyMenuType::Option, BuildOptionPage(pages)},
    };

    const Ref<Object> bars = ScreenCanvas("LobbyBars", theme::kBarOrder);
    lobby._bottomMenuUi = BuildBottomMenu(bars);
    // The bottom menu has to exist by now, because the top bar is given it.
    BuildTopBar(bars, MyApLocation::Lobby, lobby._bottomMenuUi).level->_levelInfoPop = BuildLevelInfoPop();
    lobby._startMusicPop = BuildStartMusicPop();
    KestrelGames::GifCrossPromo::BuildCrossPromo();
    BuildAPChargePopup();
    BuildLanguageSelectPop();
}

}  // namespace SW
