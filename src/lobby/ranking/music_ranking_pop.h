// The ranking of one song among the player's friends.
#pragma once

#include <string_view>

#include "services/server/packet_listener.h"
#include "ui/popup/popup.h"

namespace SW {

// The popup only holds a reference to the list, so this header does without the list's own.
class MusicRankingPopScrollControler;

class MusicRankingPop : public CreatedPopup<MusicRankingPop>, public IPacketCallbackBase {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/MusicRankingPopup/MusicRankingPop";

    void OpenPop(int musicIndex);
    void Close();
    // The flag makes no difference here: the popup closes either way, and its packet callback goes
    // with it.
    void ClosePopUp(bool /*isUnconditional*/) override { Close(); }
    void OnClickClose() { Close(); }
    void OnClickShare() const;
    void OnClickGlobalRankingPop() const {}

    // The single packet whose results reach PacketResultCallback, so that method need not look at
    // the code.
    PacketBindings BindPackets() override { return {PacketProtocol::LEADERBOARD::GET_GLOBAL_RANKING}; }
    void PacketResultCallback(PacketCode code, short result) override;

    Ref<UI::CommonText> _titleText;
    Ref<UI::CommonText> _artistText;
    Ref<MusicRankingPopScrollControler> _list;

private:
    // Set by each OpenPop, and read when the share button opens the card.
    int _musicIndex = 0;
};

Ref<MusicRankingPop> BuildMusicRankingPop();

}  // namespace SW
