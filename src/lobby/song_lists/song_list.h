// What the three lists of the music page share: their remembered scroll position, and redrawing for new rankings.
#pragma once

#include <string_view>

#include "data/player/data_manager.h"
#include "lobby/wallet/song_start.h"
#include "services/server/packet_listener.h"

namespace SW {

template <class Table>
class SongList : public Table, public IPacketCallbackBase {
public:
    // `location` tells the analytics where a song was started.
    SongList(ScrollPos slot, std::string_view location) : _slot(slot), _location(location) {}

    // The list comes back at the place from which a song was last started.
    void Play(int musicIndex) {
        if (SongStart::Play(musicIndex, _location)) RememberPosition();
    }
    void RememberPosition() {
        DataManager::Instance().MusicScrollPos.at(_slot) = this->CachedScrollRect()->VerticalPosition();
    }

    PacketBindings BindPackets() override {
        return {PacketProtocol::LEADERBOARD::GET_MUSIC_RANKING, PacketProtocol::LEADERBOARD::GET_SIMPLE_MUSIC_RANKING};
    }
    void PacketResultCallback(PacketCode /*code*/, short /*result*/) override {
        if (this->Owner().IsActiveInHierarchy()) this->RefreshContentList();
    }
    void OnWake() override { AddPacketBaseCallback(); }

protected:
    // Once _tableData is filled; 1 is the top.
    void ShowRows(float verticalPosition) {
        this->UpdateContents();
        this->CachedScrollRect()->SetVerticalPosition(verticalPosition);
    }

private:
    ScrollPos _slot;
    std::string_view _location;
};

}  // namespace SW
