/*
 * Builds the cover for a button that needs a connection, and the free ruby button with its two
 * faces. The faces fill the same box, and FreeRubyButton::Refresh later shows one and hides the
 * other.
 */
#include "lobby/shop/offer_layout.h"

#include "lobby/shop/free_ruby_button.h"
#include "ui/layout/layout.h"

namespace SW {

using namespace ui;

Ref<Object> OfflineBlockOver(Node button) {
    const ImageRef block = Put(button, Stretch(-1), Hidden(Named("Offline", Pill(theme::kSand))));
    block->hitTarget = true;
    Put(block, AtCentre().Inset(theme::kGap), LocalisedLabel("SHOP_OFFLINE", theme::kBody.In(theme::kMuted)));
    return block->Owner();
}

Ref<FreeRubyButton> BuildFreeRubyButton(Action onClick, float width, float height) {
    auto& offer = Named("FreeRuby", Box(width, height))->Add<FreeRubyButton>();
    // The click goes to the caller's action, not to WatchAdvertisement directly.
    const ButtonParts button =
        Put(offer, Stretch(), RewardButton("BUTTON_GET_FREE", std::move(onClick), {.height = height}));
    offer._adButton = button.button;
    offer._adEnableGroup = button.object;
    const BadgeParts count = CountBadgeOn(button.face);
    offer._remainCountGroup = count.object;
    offer._remainCountTxt = count.text;

    const ImageRef well = Put(offer, Stretch(), Hidden(Pill(theme::kLinen)));
    offer._adDisbleGroup = well->Owner();
    // The text grows with the button: a height of 90 gives a size of 30.
    const theme::TextLook look = theme::kDetail.Sized(height / 3);
    offer._remainTimeTxt = Put(well, Stretch(Sides(theme::kSmallGap)), PriceTag(icon::kClock, "", look)).text;
    return offer;
}

}  // namespace SW
