/*
 * Runs the change from one page to the next as a single guarded move. SelectMenu makes the new
 * page current, shows and loads it, and MoveMenuPosition slides both pages; EndMove hides the old
 * one and lifts the guard, at once when there is no animation. The pages' hooks are called along
 * the way, the leaving page's before the coming page's.
 */
#include "lobby/navigation/lobby_menu_controller.h"

#include <algorithm>
#include <utility>

#include "engine/draw/screen/screen.h"

namespace SW {
namespace {

void PlacePage(Ref<BaseLobbyMenuItem> page, float x) {
    // The leaving page is empty on the first selection.
    if (page) page->MenuItemGroupTransform()->SetLocalPosition({x, 0, 0});
}

void ShowPage(const BaseLobbyMenuItem& page, bool shown) {
    if (page.IsAutoActiveMenuItem()) page.MenuItemGroupTransform()->SetActive(shown);
}

}  // namespace

void LobbyMenuController::Init() {
    for (const MenuItemInfo& info : _menuInfos) {
        PlacePage(info.Item, engine::screen::kWidth);
        ShowPage(*info.Item, false);
    }
}

const LobbyMenuController::MenuItemInfo* LobbyMenuController::GetMenuItem(LobbyMenuType menu) const {
    const auto found = std::ranges::find(_menuInfos, menu, &MenuItemInfo::MenuType);
    return found == _menuInfos.end() ? nullptr : &*found;
}

void LobbyMenuController::SelectMenu(LobbyMenuType menu, bool isAnimation) {
    const MenuItemInfo* next = GetMenuItem(menu);
    if (_isMoveMenu || menu == CurrentMenu() || !next) return;
    // CurrentMenu() names the new page from here on, even while the old one is still sliding out.
    const MenuItemInfo previous = std::exchange(_currentMenu, *next);
    // Set before the page's own code runs, so that a SelectMenu call from LoadMenuItem is ignored.
    _isMoveMenu = true;
    ShowPage(*next->Item, true);
    next->Item->LoadMenuItem();
    MoveMenuPosition(previous, *next, isAnimation ? _menuMoveTime : 0);
}

void LobbyMenuController::MoveMenuPosition(const MenuItemInfo& previous, const MenuItemInfo& next, float seconds) {
    // Stays 0 when no page is leaving, so the first page appears in place. Otherwise, with a width
    // of 720 and a spacing of 50, going from Home to Music gives -770: Home moves from 0 to -770
    // while Music comes from 770 to 0. Going back mirrors this.
    float travel = 0;
    if (previous.Item) {
        travel = (engine::screen::kWidth + _menuMoveSpacing) * (previous.MenuType < next.MenuType ? -1.0f : 1.0f);
        previous.Item->StartDisappearMenu();
    }
    next.Item->StartAppearMenu();

    const auto place = [travel, leaving = previous.Item, coming = next.Item](float progress) {
        PlacePage(leaving, travel * progress);
        PlacePage(coming, travel * (progress - 1));
    };
    // Puts the pages at the start of the slide without waiting for the tween's first step, or
    // straight at its end when there is no slide.
    place(seconds > 0 ? 0 : 1);
    if (seconds <= 0) return EndMove(previous.Item, next.Item);
    _moveTween.Clear();
    _moveTween = engine::tween::Value(Owner(), 0, 1, seconds, place)
                     .With(_menuMoveType)
                     .Then(BIND(this, LobbyMenuController::EndMove, previous.Item, next.Item));
}

void LobbyMenuController::EndMove(Ref<BaseLobbyMenuItem> previous, Ref<BaseLobbyMenuItem> next) {
    if (previous) {
        previous->EndDisappearMenu();
        ShowPage(*previous, false);
    }
    next->EndAppearMenu();
    _moveTween = {};
    // Comes last, so a SelectMenu call from the End hooks above is still ignored.
    _isMoveMenu = false;
}

}  // namespace SW
