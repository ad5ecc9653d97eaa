/*
 * Shows the AP shop's products and the player's balance, and passes purchases on as lobby
 * commands. OpenPop fills the rows from the shop table, starts listening and then shows the popup;
 * Close ends the listening before it hides it. A purchase doesn't touch the balance on screen: the
 * figure is drawn again when the command's result comes back through PlayDataResultCallback.
 */
#include "lobby/shop/ap_charge_popup_ui.h"

#include <algorithm>

#include "data/commands/lobby_play_data.h"
#include "data/language/language_utility.h"
#include "data/lookups/shop_info_utility.h"
#include "data/player/data_manager.h"
#include "frame/boot/game_manager.h"
#include "lobby/navigation/find_in_scene.h"
#include "services/ads/rewarded_offer.h"
#include "ui/message/message_box_utility.h"

namespace SW {

using SWUtility::ShopInfoUtility;
using SWUtility::LanguageUtility::GetDescription;

Ref<APChargePopupUI> APChargePopupUI::OfScene() {
    return FindInScene<APChargePopupUI>();
}

void APChargePopupUI::OpenPop() {
    // Keeps a second call from filling the rows and adding the listener again.
    if (IsShown()) return;
    Init();
    AddPlayDataBaseCallback();
    Show();
}

void APChargePopupUI::Close() {
    RemovePlayDataBaseCallback();
    Hide();
}

void APChargePopupUI::Init() {
    ShowMyAP();
    const auto& products = ShopInfoUtility::GetShopInfoByShopLocationType(ShopLocationType::APShop);
    for (std::size_t index = 0; index < _productGroups.size(); ++index) {
        _productGroups[index]->SetActive(index < products.size());
        // Ends the pass before products[index] would read past the end: with 3 rows and 2
        // products, row 2 is hidden and skipped.
        if (index >= products.size()) continue;
        const ShopCSVData& product = *products[index];
        const bool isFree = product.PurchaseType == ShopPurchaseType::Ad;
        _productcountTxtArray[index]->SetText(base::ToString(product.Count));
        _paymentTxtArray[index]->SetText(isFree ? GetDescription("BUTTON_GET_FREE") : product.GetPrice());
    }
    _offLineBlockGroup->SetActive(!GameManager::IsOnLine());
}

void APChargePopupUI::ShowMyAP() {
    const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    _myAPInfoTxt->SetText(base::Format("{0}/{1}", player.Ap, player.MaxAP()));
}

void APChargePopupUI::OnClickBuy(const std::string& productName) {
    const ShopCSVData* product = ShopInfoUtility::GetShopInfoData(productName);
    if (!product) return;
    if (!product->Use) return log("Use플래그 확인");
    // Stands ahead of the ad branch, so a full balance refuses free AP too: 10 of 10 is turned
    // away, 9 of 10 goes on.
    if (DataManager::PlayerInfo().Ap >= DataManager::PlayerInfo().MaxAP()) {
        SWUtility::MessageBoxUtility::MessageBoxConfirm(GetDescription("MSG_BIGGER_THAN_LIMIT_AP"));
    } else if (product->PurchaseType == ShopPurchaseType::Ad) {
        OfferRewardedAd(*this, RewardAdType::GetFreeAP, [] { PlayDataManager::Lobby().ChargeAP("SHOP_ITEM_1_AP"); });
    } else {
        PlayDataManager::Lobby().ChargeAP(productName);
    }
}

void APChargePopupUI::PlayDataResultCallback(PlayDataCode code, short result) {
    // For this code a done result stands for being online, so the cover goes.
    if (code == LOBBY::CHANGE_NETWORK_STATE) _offLineBlockGroup->SetActive(result != kResultDone);
    if (code == LOBBY::CHARGE_AP && result == kResultDone) ShowMyAP();
}

}  // namespace SW
