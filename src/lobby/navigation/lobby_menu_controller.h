// Shows one lobby page at a time, and slides from one to the next.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "lobby/navigation/base_lobby_menu_item.h"

namespace SW {

class LobbyMenuController : public CommonBehaviour {
public:
    struct MenuItemInfo {
        LobbyMenuType MenuType = LobbyMenuType::None;
        Ref<BaseLobbyMenuItem> Item;
    };

    // Moves every page aside.
    void Init();
    // Ignored during a slide, for the page that is shown, and for one that is not listed.
    void SelectMenu(LobbyMenuType menu, bool isAnimation);
    // Null when there is none.
    const MenuItemInfo* GetMenuItem(LobbyMenuType menu) const;

    bool IsMoveMenu() const { return _isMoveMenu; }
    LobbyMenuType CurrentMenu() const { return _currentMenu.MenuType; }

    float _menuMoveTime = 0.5f;
    engine::Ease _menuMoveType = engine::Ease::OutQuad;
    float _menuMoveSpacing = 50;
    std::vector<MenuItemInfo> _menuInfos;

private:
    void MoveMenuPosition(const MenuItemInfo& previous, const MenuItemInfo& next, float seconds);
    void EndMove(Ref<BaseLobbyMenuItem> previous, Ref<BaseLobbyMenuItem> next);

    bool _isMoveMenu = false;
    MenuItemInfo _currentMenu;
    engine::Tween _moveTween;
};

}  // namespace SW
