// The bar of wallet widgets along the top of the lobby, the result screen and the level-up popup.
#pragma once

#include "lobby/wallet/my_ap.h"
#include "lobby/wallet/my_gold.h"
#include "lobby/wallet/my_level.h"
#include "lobby/wallet/my_ruby.h"

namespace SW {

struct TopBarParts {
    Ref<Object> object;
    Ref<MyLevel> level;
    Ref<MyAP> ap;
    Ref<MyGold> gold;
    Ref<MyRuby> ruby;
};

// The widgets stand at the same places everywhere. Only the lobby's bar has the level and ruby buttons, for which it
// gives its `bottomMenu`; the level-up popup's has no button at all.
TopBarParts BuildTopBar(Ref<Object> parent, MyApLocation location, Ref<BottomMenu> bottomMenu = {});

}  // namespace SW
