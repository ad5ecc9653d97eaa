// The shop's rows and their icons.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "data/lookups/row_art_cache.h"
#include "data/tables/shop_rows.h"

namespace engine {
struct Sprite;
}

namespace SWUtility {

class ShopInfoUtility {
public:
    using Rows = std::vector<const SW::ShopCSVData*>;

    static ShopInfoUtility& Instance();

    static const std::vector<SW::ShopCSVData>& ShopInfoTableData();
    // Both give null for an unknown item.
    static const SW::ShopCSVData* GetShopInfoData(int index);
    static const SW::ShopCSVData* GetShopInfoData(std::string_view itemCodeName);
    // In table order; empty for a location that is no shop.
    static const Rows& GetShopInfoByShopLocationType(SW::ShopLocationType type);

    std::shared_ptr<const engine::Sprite> GetShopItemSprite(int itemIndex);
    void ClearShopItemSprites() { _shopItemImgs.Clear(); }

private:
    SW::RowArtCache<engine::Sprite> _shopItemImgs;
    std::map<SW::ShopLocationType, Rows> _rowsByLocation;
};

}  // namespace SWUtility
