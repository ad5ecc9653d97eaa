// The lobby's shop page, which gives the day's free rubies.
#pragma once

#include "lobby/navigation/base_lobby_menu_item.h"
#include "lobby/ruby_shop/shop_list.h"

namespace SW {

class ShopMenuItem : public BaseLobbyMenuItem {
public:
    void LoadMenuItem() override { _ShopBottomUICtrl->LoadData(); }

    Ref<ShopScrollController> _ShopBottomUICtrl;
};

Ref<ShopMenuItem> BuildShopPage(Ref<Object> pages);

}  // namespace SW
