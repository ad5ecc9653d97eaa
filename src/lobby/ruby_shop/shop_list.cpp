/*
 * Turns the shop table's free ad offers into list rows and shows them through recycled cells.
 * LoadData packs the items into rows, the table view asks for row heights, and a cell given such a
 * row borrows a ready-made set of slots from the controller's pool. OnWake must have set up the
 * pool before a cell takes from it, and what a cell lets go of waits under the spare parent.
 */
#include "lobby/ruby_shop/shop_list.h"

#include <utility>

#include "data/language/language_type.h"
#include "data/lookups/shop_info_utility.h"
#include "data/options/option_data_manager.h"

namespace SW {

void ShopScrollController::OnWake() {
    using Content = Ref<ShopListItemUI>;
    _shopItemListUIPool.InitializeCreateCount = 3;
    _shopItemListUIPool.ExpandCreateCount = 1;
    _shopItemListUIPool.OnTake = [](Content content) { content->Owner().SetActive(true); };
    _shopItemListUIPool.OnRelease = [this](Content content) {
        content->Owner().SetActive(false);
        content->Owner().SetParent(_uiParent);
    };
    _shopItemListUIPool.OnObjectDestroy = [](Content content) { content->Owner().Destroy(); };
    _shopItemListUIPool.SetOnCreate([this] {
        const Content content = engine::Instantiate<ShopListItemUI>(_shopItemListUI, _uiParent);
        content->Owner().SetActive(false);
        return content;
    });
}

void ShopScrollController::OnFirstFrame() {
    TableViewController::OnFirstFrame();
    _uiParent->SetActive(false);
}

void ShopScrollController::LoadData() {
    CachedScrollRect()->SetVerticalPosition(1);
    _tableData.clear();
    for (const ShopCSVData* item :
         SWUtility::ShopInfoUtility::GetShopInfoByShopLocationType(ShopLocationType::RubyShop)) {
        if (!item->Use || item->PurchaseType != ShopPurchaseType::Ad) continue;
        // A new row starts when there is none yet or the last is full, so five usable ad items
        // make rows of 2, 2 and 1.
        if (_tableData.empty() || _tableData.back().ItemList.size() == ShopScrollItemInfo::kSlots) {
            _tableData.push_back({.Type = ShopScrollType::ItemList});
        }
        _tableData.back().ItemList.push_back(item->Index);
    }
    if (OptionDataManager::Instance().LanguageType() == LanguageType::Korean) {
        _tableData.push_back({.Type = ShopScrollType::PurchaseDescription, .Object = _descriptionUI});
    }
    UpdateContents();
}

float ShopScrollController::CellHeightAtIndex(int index) {
    if (!IsRow(index)) return 0;
    const ShopScrollType type = _tableData[index].Type;
    if (type == ShopScrollType::PurchaseDescription) return _descriptionHeight;
    return type == ShopScrollType::ItemList ? _shopItemHeight : 0;
}

// The old content goes back first, as a recycled cell may still hold another row's. DisableContent
// also empties _currentData before info is read, so info must not refer to that member;
// RefreshContent passes a copy for this reason.
void ShopScrollItem::UpdateContent(const ShopScrollItemInfo& info) {
    DisableContent();
    _currentData = info;
    if (_objectParent && info.Object) info.Object->SetParent(Owner());
    if (info.Type != ShopScrollType::ItemList) return;
    _currentInfoUIWrapper = _scrollController->_shopItemListUIPool.Take();
    _currentInfoUIWrapper.Value->Owner().SetParent(Owner());
    _currentInfoUIWrapper.Value->SetShopItemList(info.ItemList);
}

// Both members are emptied as they are read, so a second call finds nothing left to give back.
void ShopScrollItem::DisableContent() {
    const Ref<Object> shown = std::exchange(_currentData, {}).Object;
    // Another cell may have taken it over already.
    if (_objectParent && shown && shown->Parent() == Ref(Owner())) shown->SetParent(_objectParent);
    std::exchange(_currentInfoUIWrapper, {}).Release();
}

}  // namespace SW
