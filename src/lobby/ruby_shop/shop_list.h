// The shop page's list. Its cells are empty: they borrow their contents from a pool.
#pragma once

#include <vector>

#include "frame/behaviour/object_pool.h"
#include "lobby/ruby_shop/shop_item_ui.h"
#include "ui/lists/table_view_controller.h"

namespace SW {

enum class ShopScrollType { None, ItemList, PurchaseDescription };

struct ShopScrollItemInfo {
    static constexpr std::size_t kSlots = 2;

    ShopScrollType Type = ShopScrollType::None;
    // The shop rows that stand side by side.
    std::vector<int> ItemList;
    // What a description row shows.
    Ref<engine::Object> Object;
};

class ShopScrollController : public TableViewController<ShopScrollItemInfo> {
public:
    void LoadData();
    float CellHeightAtIndex(int index) override;

    void OnWake() override;
    void OnFirstFrame() override;

    float _shopItemHeight = 0;
    float _descriptionHeight = 0;
    Ref<Object> _descriptionUI;
    // Makes a ShopListItemUI.
    engine::Template _shopItemListUI;
    // Holds what no cell shows.
    Ref<Object> _uiParent;
    ObjectPool<Ref<ShopListItemUI>> _shopItemListUIPool;
};

class ShopScrollItem : public TableViewCell<ShopScrollItemInfo> {
public:
    void UpdateContent(const ShopScrollItemInfo& info) override;
    void RefreshContent() override { UpdateContent(ShopScrollItemInfo(_currentData)); }
    void DisableContent() override;

    Ref<ShopScrollController> _scrollController;
    // Where the description goes when the cell lets it go.
    Ref<Object> _objectParent;

private:
    ObjectPoolWrapper<Ref<ShopListItemUI>> _currentInfoUIWrapper;
    ShopScrollItemInfo _currentData;
};

}  // namespace SW
