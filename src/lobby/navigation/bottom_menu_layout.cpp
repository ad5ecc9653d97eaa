/*
 * Builds the bottom bar from a table of tabs, each a button with two looks laid over each other.
 * The looks go into the menu's list along with the tab's type, and BottomMenu then switches
 * between them by that type, not by position.
 */
#include <array>

#include "lobby/navigation/bottom_menu.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

struct BottomTab {
    BottomMenuType type;
    std::string_view icon;
    const char* caption;
};

// From left to right. Keep this in the order of LobbyMenuType, because LobbyMenuController takes
// the direction of a slide from the page numbers.
constexpr std::array kBottomTabs{
    BottomTab{BottomMenuType::BM_Home, icon::kHome, "LOBBY_TAB_HOME"},
    BottomTab{BottomMenuType::BM_Music, icon::kMusic, "LOBBY_TAB_MUSIC"},
    BottomTab{BottomMenuType::BM_Shop, icon::kShop, "LOBBY_TAB_SHOP"},
    BottomTab{BottomMenuType::BM_Option, icon::kOptions, "LOBBY_TAB_OPTIONS"},
};

Ref<Object> TabLook(Node parent, const BottomTab& tab, bool selected) {
    const Color ink = selected ? theme::kAmber : theme::kLavender;
    const Ref<Object> look = Group(parent, selected ? "On" : "Off");
    if (selected) Put(look, Stretch(Sides(10, 11)), Rounded(theme::kNight, theme::kSmallRadius));
    Put(look, AtTop(20), Icon(tab.icon, 50, ink));
    Put(look, AtBottom(15).Inset(18), LocalisedLabel(tab.caption, theme::kSmall.Sized(22).In(ink)));
    // Every tab starts out unselected, until SetMenuButton picks one.
    look->SetActive(!selected);
    return look;
}

}  // namespace

Ref<BottomMenu> BuildBottomMenu(Ref<Object> canvas) {
    const ImageRef bar = Put(canvas, AtBottom().Sized(0, theme::kBottomBarHeight), Blocker(theme::kInk));
    auto& menu = Named("BottomMenu", bar)->Owner().Add<BottomMenu>();
    const Row tabs(bar, {.gap = 0});
    // Only this group is filled in; _disableShopGroup stays empty, which SetMenuButton allows for.
    menu._enableShopGroup = tabs.object;
    for (const BottomTab& tab : kBottomTabs) {
        const Ref<Object> button = tabs.Add(Named("Tab", Box()));
        MakeButton(button, BIND(menu, BottomMenu::OnClickMenu, tab.type), 0.94f);
        menu._bottonIconInfo.push_back({tab.type, TabLook(button, tab, true), TabLook(button, tab, false)});
        if (tab.type != BottomMenuType::BM_Option) continue;
        // The mark hangs on the button and not on either look, so it stays as it is when the looks
        // are switched.
        menu._noticeIcon = ObjectOf(NoticeMarkOn(Put(button, AtTop(20), Box(70, 50))));
    }
    return menu;
}

}  // namespace SW
