// The slots of the shop page, each of which shows one row of the shop table.
#pragma once

#include <vector>

#include "engine/draw/images/image.h"
#include "lobby/shop/free_ruby_button.h"

namespace SW {

class ShopItemUI : public CommonBehaviour, public IPlayDataCallbackBase {
public:
    void SetShopItem(int itemIndex) { SetShopItemUI(itemIndex); }
    // A missing row hides the slot.
    void SetShopItemUI(int itemIndex);
    void UpdateUI() { SetShopItemUI(_currentItemIndex); }
    void SetEnable(bool enable) { Owner().SetActive(enable); }
    void OnClickAdVideoPlay() { _adButton->WatchAdvertisement(); }

    PlayDataBindings BindPlayData() override { return {LOBBY::CHANGE_NETWORK_STATE}; }
    bool ValidPlayDataRecvState() const override { return Owner().IsActiveInHierarchy(); }
    void PlayDataResultCallback(PlayDataCode /*code*/, short /*result*/) override { UpdateUI(); }
    void OnWake() override { AddPlayDataBaseCallback(); }

    Ref<engine::Image> _itemImage;
    Ref<UI::CommonText> _nameTxt, _normalCountTxt;
    Ref<Object> _countNormalGroup, _offLineBlockGroup;
    Ref<FreeRubyButton> _adButton;

private:
    int _currentItemIndex = 0;
};

// The slots of one list row, side by side.
class ShopListItemUI : public CommonBehaviour {
public:
    void SetShopItemList(const std::vector<int>& itemList);

    std::vector<Ref<ShopItemUI>> _shopItemUI;
};

class ShopDescriptionUI : public CommonBehaviour {
public:
    void OnClickPurchaseDetailBtn();
};

}  // namespace SW
