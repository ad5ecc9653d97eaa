// The ruby widget, whose plus button leads to the lobby's shop.
#pragma once

#include "lobby/navigation/bottom_menu.h"
#include "lobby/wallet/wallet_widget.h"

namespace SW {

class MyRuby : public WalletWidget {
public:
    MyRuby() : WalletWidget(Currency::Ruby) {}

    void SetUI(int value, bool isAnimation) override;
    void AddRuby(int addValue, bool isAnimation) { AddShown(addValue, isAnimation); }
    void OnClickPlus();

    PlayDataBindings BindPlayData() override;
    void PlayDataResultCallback(PlayDataCode code, short result) override;
    PacketBindings BindPackets() override;
    void PacketResultCallback(PacketCode code, short result) override;

    // Both are absent outside the lobby.
    Ref<BottomMenu> _bottomMenu;
    Ref<Object> _plusBtnObj;
};

}  // namespace SW
