/*
 * Fills the cards of the shop from its table, spreads a list of items over the slots, and opens
 * the page of purchase policies.
 */
#include "lobby/ruby_shop/shop_item_ui.h"

#include "base/text/format.h"
#include "data/lookups/shop_info_utility.h"
#include "engine/application.h"
#include "frame/boot/game_manager.h"
#include "frame/utility/constant_utility.h"

namespace SW {

void ShopItemUI::SetShopItemUI(int itemIndex) {
    const ShopCSVData* item = SWUtility::ShopInfoUtility::GetShopInfoData(itemIndex);
    // An unknown item switches the card off and leaves its earlier contents and index as they
    // were.
    if (!item) return SetEnable(false);
    _currentItemIndex = itemIndex;
    _itemImage->sprite = SWUtility::ShopInfoUtility::Instance().GetShopItemSprite(itemIndex);
    // An item without a sprite gets no image at all.
    _itemImage->SetEnabled(_itemImage->sprite != nullptr);
    _nameTxt->SetText(item->GetItemName());
    _normalCountTxt->SetText(base::ToString(item->Count));

    const bool isForAd = item->PurchaseType == ShopPurchaseType::Ad;
    _countNormalGroup->SetActive(isForAd);
    _adButton->Owner().SetActive(isForAd);
    if (isForAd) _adButton->Refresh();
    _offLineBlockGroup->SetActive(!GameManager::IsOnLine());
}

void ShopListItemUI::SetShopItemList(const std::vector<int>& itemList) {
    for (std::size_t slot = 0; slot < _shopItemUI.size(); ++slot) {
        // With 4 slots and 2 items the last two are switched off; items beyond the number of slots
        // are not shown.
        _shopItemUI[slot]->SetEnable(slot < itemList.size());
        if (slot < itemList.size()) _shopItemUI[slot]->SetShopItem(itemList[slot]);
    }
}

void ShopDescriptionUI::OnClickPurchaseDetailBtn() {
    engine::application::OpenAddress(SWUtility::ConstantUtility::PoliciesURL());
}

}  // namespace SW
