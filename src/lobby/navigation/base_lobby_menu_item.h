// The base of the lobby's four pages.
#pragma once

#include "frame/behaviour/common_behaviour.h"

namespace SW {

// The pages stand from left to right in this order.
enum class LobbyMenuType : int { None, Home, Music, Shop, Option };

// A page's own object stays active for as long as the lobby lasts; only its group is shown, hidden and slid.
class BaseLobbyMenuItem : public CommonBehaviour {
public:
    virtual Ref<Object> MenuItemGroupTransform() const { return _menuItemGroup; }
    virtual Ref<Object> CanvasRectTransform() const { return _canvasRect; }
    virtual LobbyMenuType MenuItemType() const { return _menuItemType; }
    virtual void SetMenuItemType(LobbyMenuType type) { _menuItemType = type; }
    // Whether the page switcher shows and hides the group.
    virtual bool IsAutoActiveMenuItem() const { return true; }

    // Each time the page is selected, with its group shown and before the slide.
    virtual void LoadMenuItem() {}
    virtual void StartAppearMenu() {}
    virtual void EndAppearMenu() {}
    virtual void StartDisappearMenu() {}
    virtual void EndDisappearMenu() {}

    Ref<Object> _menuItemGroup;
    Ref<Object> _canvasRect;

private:
    LobbyMenuType _menuItemType = LobbyMenuType::None;
};

}  // namespace SW
