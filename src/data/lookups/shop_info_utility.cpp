/*
 * Finds shop rows by position, code name or location, and keeps two things in the shared instance:
 * the rows picked for each location, and the icons by item index. Both fill on first use.
 */
#include "data/lookups/shop_info_utility.h"

#include "base/text/format.h"
#include "data/tables/csv_data_manager.h"
#include "data/tables/find_row.h"
#include "engine/core/globals.h"
#include "engine/draw/images/sprite.h"

namespace SWUtility {

ShopInfoUtility& ShopInfoUtility::Instance() {
    return engine::Global<ShopInfoUtility>();
}

const std::vector<SW::ShopCSVData>& ShopInfoUtility::ShopInfoTableData() {
    return SW::CSVDataManager::Instance().SHOPINFO;
}

// `index` is a position in the table, not a value matched against a column.
const SW::ShopCSVData* ShopInfoUtility::GetShopInfoData(int index) {
    return SW::RowAtPosition(ShopInfoTableData(), index);
}

const SW::ShopCSVData* ShopInfoUtility::GetShopInfoData(std::string_view itemCodeName) {
    return SW::FindRow(ShopInfoTableData(), &SW::ShopCSVData::ItemCodeName, itemCodeName);
}

const ShopInfoUtility::Rows& ShopInfoUtility::GetShopInfoByShopLocationType(SW::ShopLocationType type) {
    // The reference stays good while other locations are added, since a map does not move its
    // entries. An empty list is picked again on the next call, so asking before the table is
    // filled does no lasting harm.
    Rows& rows = Instance()._rowsByLocation[type];
    if (rows.empty() && (type == SW::ShopLocationType::APShop || type == SW::ShopLocationType::RubyShop)) {
        rows = SW::RowsWhere(ShopInfoTableData(), [type](const SW::ShopCSVData& row) { return row.ShopType == type; });
    }
    return rows;
}

engine::SpriteRef ShopInfoUtility::GetShopItemSprite(int itemIndex) {
    const auto* item = GetShopInfoData(itemIndex);
    // An unknown item passes no file name, so null is remembered without a load, not even of the
    // fallback.
    return _shopItemImgs.Get(
        itemIndex, item ? &item->ItemFileName : nullptr, "icon_shop_ruby_120",
        [](std::string_view name) { return engine::LoadSprite(base::Format("ShopItem/{0}", name)); });
}

}  // namespace SWUtility
