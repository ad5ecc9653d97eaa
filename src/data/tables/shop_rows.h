// The rows of the shop and advertisement tables.
#pragma once

#include <string>

#include "data/csv/csv_column.h"

namespace SW {

enum class ShopPurchaseType { None, Gold = 2, Ruby, Ad };
enum class ShopEventType { None, Twice, Normal };
enum class ShopLocationType { None, APShop, RubyShop, Max };

struct ShopCSVData {
    // From 1, and equal to the row's position.
    int Index = 0;
    bool Use = false;
    // Also the localisation key of its name.
    std::string ItemCodeName;
    std::string ItemFileName;
    ShopPurchaseType PurchaseType{};
    ShopEventType EventType{};
    ShopLocationType ShopType{};
    int Count = 0;
    int Price = 0;

    std::string GetItemName() const;
    // With its thousands grouped; empty for a price of 0.
    std::string GetPrice() const;

    void Members(auto& visit) {
        visit("Index", Index);
        visit("Use", Use);
        visit("ItemCodeName", ItemCodeName);
        visit("ItemFileName", ItemFileName);
        visit("PurchaseType", PurchaseType, SWUtility::kByNumber);
        visit("EventType", EventType, SWUtility::kByNumber);
        visit("ShopType", ShopType, SWUtility::kByNumber);
        visit("Count", Count);
        visit("Price", Price);
    }
};

struct ADInfoCSVData {
    int Index = 0;
    // 1 is an interstitial, 2 a rewarded video.
    int adFormat = 0;
    std::string adId_AOS;
    std::string adId_iOS;

    const std::string& GetADID() const { return adId_AOS; }

    void Members(auto& visit) {
        visit("Index", Index);
        visit("AdFormat", adFormat);
        visit("AdId_AOS", adId_AOS);
        visit("AdId_iOS", adId_iOS);
    }
};

}  // namespace SW
