// The frame that the layout of every lobby page starts from.
#pragma once

#include <concepts>

#include "base/type_name.h"
#include "lobby/navigation/base_lobby_menu_item.h"
#include "ui/layout/place.h"

namespace SW {

template <class T>
struct LobbyPageParts {
    Ref<T> page;
    // The room between the two bars, 720 x 1056 on cream. It is hidden until the page is selected.
    Ref<Object> content;
};

// `auto [page, content] = LobbyPage<ShopMenuItem>(pages);`, where `pages` is what the lobby hands to the page's
// builder.
template <std::derived_from<BaseLobbyMenuItem> T>
LobbyPageParts<T> LobbyPage(ui::Node pages) {
    const Ref<Object> object = ui::Group(pages, base::ShortTypeName(typeid(T)));
    T& page = object->Add<T>();
    page._canvasRect = object;
    page._menuItemGroup = ui::Hidden(ui::Group(object, "Content"));
    return {page, page._menuItemGroup};
}

}  // namespace SW
