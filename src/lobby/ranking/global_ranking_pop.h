// The ranking of the player's friends by crowns and stars, with the reward for inviting more of them.
#pragma once

#include <string_view>

#include "services/server/packet_listener.h"
#include "ui/popup/popup.h"

namespace SW {

class GlobalRankingPopScrollControler;

class GlobalRankingPop : public CreatedPopup<GlobalRankingPop>, public IPacketCallbackBase {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/GlobalRankingPopup/GlobalRankingPop";

    // Asks for the invitation mission; the answer fills the list.
    void OpenPop();
    void Close();
    void ClosePopUp(bool /*isUnconditional*/) override { Close(); }
    void OnClickClose() { Close(); }
    void OnClickShare() const;

    PacketBindings BindPackets() override { return {PacketProtocol::MISSION::GET_MISSION}; }
    void PacketResultCallback(PacketCode code, short result) override;

    Ref<GlobalRankingPopScrollControler> _list;
};

Ref<GlobalRankingPop> BuildGlobalRankingPop();

}  // namespace SW
