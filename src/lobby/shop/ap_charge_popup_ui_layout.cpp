/*
 * Builds the AP shop popup: frame, close button, balance and one row for each entry of
 * kApProducts. The rows hand their objects to the popup's public fields and leave counts and
 * prices to be filled in when it opens.
 */
#include "lobby/shop/ap_charge_popup_ui.h"
#include "lobby/shop/offer_layout.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

struct ApProduct {
    const char* codeName;
    std::string_view picture;
    // Settles only the button's look; the caption follows the shop table's purchase type, so the
    // two have to agree.
    bool isFree;
};

// In the order of the shop table.
constexpr ApProduct kApProducts[] = {
    {"SHOP_ITEM_1_AP", "ShopItem/icon_shop_ap_1", true},
    {"SHOP_ITEM_2_AP", "ShopItem/icon_shop_ap_2", false},
    {"SHOP_ITEM_3_AP", "ShopItem/icon_shop_ap_3", false},
};

// Adds one entry to each of the popup's three row vectors, whose shared index ties a row to its
// product in the shop table. Adding to just one of them would shift the texts against the rows.
void AddApProduct(APChargePopupUI& popup, const Column& body, const ApProduct& product) {
    constexpr Vec2 kButton{176, 76};
    const Row row(body, {.gap = 14, .padding = {12, theme::kGap, 0, 0}, .height = 144});
    CardBehind(row);
    row.Add(Icon(product.picture, 120));
    const Column words = row.AddGrowing(Column({.gap = 2, .align = align::kLeft}));
    words.Add(LocalisedLabel(product.codeName, theme::kDetail.Left()));
    const Row amount(words, {.gap = 8, .align = align::kLeft, .height = 56});
    amount.Add(Icon(art::kHeart, 42));
    popup._productcountTxtArray.push_back(amount.Add(Label("", theme::kTitle.Left())));

    const Action buy = BIND(popup, APChargePopupUI::OnClickBuy, std::string(product.codeName));
    const Ref<Object> slot = row.Add(Box(kButton.x, kButton.y));
    const ButtonParts button = product.isFree
                                   ? RewardButton(Plain(), buy, {.height = kButton.y})
                                   : SecondaryButton(Plain(), buy, {.icon = art::kRuby, .height = kButton.y});
    popup._paymentTxtArray.push_back(Put(slot, Stretch(), button).caption);
    // The popup has room for one cover, so a second free product would replace the first's.
    if (product.isFree) popup._offLineBlockGroup = OfflineBlockOver(slot);
    popup._productGroups.push_back(row.object);
}

}  // namespace

Ref<APChargePopupUI> BuildAPChargePopup() {
    const auto [popup, panel] = PopupFrame<APChargePopupUI>({.width = 640, .title = "SHOP_AP_TITLE"});
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, APChargePopupUI::OnClickClose));
    const Column body(panel, {.gap = 16});
    const ImageRef well = body.Add(Sized(220, 64, Pill(theme::kSand)));
    popup->_myAPInfoTxt = Put(well, Stretch(), PriceTag(art::kHeart, "", theme::kHeading)).text;
    for (const ApProduct& product : kApProducts) AddApProduct(*popup, body, product);
    return popup;
}

}  // namespace SW
