// The shop that sells AP for rubies or an advertisement. One is placed in the lobby and one in the in-game scene.
#pragma once

#include <string>
#include <vector>

#include "data/commands/play_data_listener.h"
#include "ui/popup/popup.h"

namespace SW {

class APChargePopupUI : public Popup, public IPlayDataCallbackBase {
public:
    // The one that is placed in the current scene, open or not; absent when it has none.
    static Ref<APChargePopupUI> OfScene();

    // Over every popup that is open.
    void OpenPop();
    void Close();
    void OnClickBuy(const std::string& productName);
    void OnClickClose() { Close(); }
    void ClosePopUp(bool /*isUnconditional*/) override { Close(); }

    PlayDataBindings BindPlayData() override { return {LOBBY::CHANGE_NETWORK_STATE, LOBBY::CHARGE_AP}; }
    void PlayDataResultCallback(PlayDataCode code, short result) override;

    Ref<UI::CommonText> _myAPInfoTxt;
    // By the row's position among the AP shop's.
    std::vector<Ref<Object>> _productGroups;
    std::vector<Ref<UI::CommonText>> _productcountTxtArray, _paymentTxtArray;
    Ref<Object> _offLineBlockGroup;

private:
    void Init();
    void ShowMyAP();
};

// Closed, on a canvas of its own. Call it once in a scene's builder.
Ref<APChargePopupUI> BuildAPChargePopup();

}  // namespace SW
