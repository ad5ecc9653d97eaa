/*
 * Builds the shop page: a heading, then the list with its hidden spare parent, the policy note and
 * the means to make rows and cells. Rows and cells themselves are left to the list, which uses
 * BuildShopRow and the cell lambda when it needs them. The builders hand each component the
 * objects that it will later fill in or switch.
 */
#include "engine/draw/canvas/canvas.h"
#include "lobby/navigation/lobby_page.h"
#include "lobby/ruby_shop/shop_menu_item.h"
#include "lobby/shop/offer_layout.h"
#include "ui/layout/layout.h"
#include "ui/lists/list_layout.h"

namespace SW {
namespace {

using namespace ui;

constexpr float kShopListTop = 76;
constexpr float kShopItemHeight = 850;
constexpr float kShowcaseHeight = 500;

void AddShowcase(ShopItemUI& slot) {
    const ImageRef showcase =
        Put(slot, AtTop(16).Sized(0, kShowcaseHeight).Inset(16), Rounded(theme::kPlum, theme::kSmallRadius));
    const Ref<Object> light = Group(showcase, "Light");
    // The rays are 620 across in a showcase 500 high, so the mask trims them at its edges; the
    // item picture is added outside this group and stays whole.
    light->Add<engine::RectMask>();
    Put(light, AtCentre(0, 24), Rays(620, theme::kWhite.WithAlpha(0.16f)));
    Put(light, AtCentre(0, 24), Glow(440, theme::kCoral.WithAlpha(0.6f)));
    slot._itemImage = Put(showcase, AtCentre(0, 40), Icon(art::kRuby, 300));
    const Row amount(showcase, AtBottom(theme::kGap), {.gap = 6, .height = 80});
    amount.Add(Label("+", theme::kDisplay.OnDark()));
    slot._normalCountTxt = amount.Add(Label("", theme::kDisplay.OnDark()));
    // Sign and number share one object, so one switch hides or shows both.
    slot._countNormalGroup = amount.object;
}

Ref<ShopItemUI> BuildShopSlot() {
    auto& slot = Named("Slot", Card()).object->Add<ShopItemUI>();
    AddShowcase(slot);
    // The words start at 536: the showcase ends at 16 + 500 = 516, and 20 more keep them apart.
    const Column words(slot, Stretch({theme::kLargeGap, theme::kLargeGap, kShowcaseHeight + 36, theme::kLargeGap}),
                       {.gap = 8});
    slot._nameTxt = words.Add(Label("", theme::kTitle));
    words.AddGrowing(LocalisedParagraph("SHOP_AD_RUBY_HINT", theme::kDetail));
    slot._adButton =
        words.Add(BuildFreeRubyButton(BIND(slot, ShopItemUI::OnClickAdVideoPlay), 0, theme::kButtonHeight));
    slot._adButton->_showsCountOffline = false;
    slot._offLineBlockGroup = OfflineBlockOver(slot._adButton);
    return slot;
}

// A slot alone takes the whole row.
Ref<Object> BuildShopRow() {
    const Ref<Object> content = engine::NewObject("Items", {.anchorMin = {0, 0}, .anchorMax = {1, 1}});
    auto& items = content->Add<ShopListItemUI>();
    const Row row(content, {.padding = Sides(theme::kMargin)});
    // LoadData puts at most kSlots items in a row, so there is a slot for each of them.
    for (std::size_t slot = 0; slot < ShopScrollItemInfo::kSlots; ++slot) {
        items._shopItemUI.push_back(row.Add(BuildShopSlot()));
    }
    return content;
}

Ref<Object> BuildShopDescription(Node parent) {
    const Column note(parent, {.gap = theme::kSmallGap, .padding = Sides(theme::kMargin)});
    auto& description = note.object->Add<ShopDescriptionUI>();
    note.Add(LocalisedParagraph("SHOP_POLICY_NOTE", theme::kSmall));
    note.Add(QuietButton("SHOP_POLICY_DETAILS", BIND(description, ShopDescriptionUI::OnClickPurchaseDetailBtn),
                         {.width = 260, .height = 60}));
    return note.object;
}

}  // namespace

Ref<ShopMenuItem> BuildShopPage(Ref<Object> pages) {
    const auto [page, content] = LobbyPage<ShopMenuItem>(pages);
    Put(content, AtTop(theme::kMargin).Inset(theme::kMargin), SectionHeading("SHOP_PAGE_TITLE"));
    const auto list = Put(content, Stretch({0, 0, kShopListTop, 0}), ListArea<ShopScrollController>());
    page->_ShopBottomUICtrl = list;
    list->_padding.top = theme::kSmallGap;
    list->_spacingHeight = theme::kGap;
    list->visibleRectPadding = All(kShopItemHeight);
    list->_shopItemHeight = kShopItemHeight;
    list->_descriptionHeight = 120;
    // The spare parent comes first because the note is built inside it, and the cells below send
    // the note back to it.
    list->_uiParent = Hidden(Group(content, "Spare"));
    list->_descriptionUI = BuildShopDescription(list->_uiParent);
    list->_shopItemListUI = BuildShopRow;
    list->_cellBase = [list] {
        auto& cell = NewListCell<ShopScrollItem>();
        // A cell starts out empty and needs the controller for its first row, since UpdateContent
        // takes the slots from that controller's pool.
        cell._scrollController = list;
        cell._objectParent = list->_uiParent;
        return ObjectOf(cell);
    };
    return page;
}

}  // namespace SW
