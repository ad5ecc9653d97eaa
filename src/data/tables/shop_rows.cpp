/*
 * Turns a shop row's name key and price into the texts that a player reads.
 */
#include "data/tables/shop_rows.h"

#include "data/language/language_utility.h"

namespace SW {

std::string ShopCSVData::GetItemName() const {
    return SWUtility::LanguageUtility::GetDescription(ItemCodeName);
}

std::string ShopCSVData::GetPrice() const {
    return base::ToString(Price, "#,###");
}

}  // namespace SW
