// The game-server client's registry, which tells its listeners of every reply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "services/server/packet_groups.h"

namespace SW {

class PacketManager : public OnDemandObject<PacketManager> {
public:
    static constexpr std::string_view kObjectName = "NetworkManager";

    // Null for a major without a group.
    BasePacket* GetPacketProc(BasePacket::MAJOR major) {
        for (BasePacket* group : std::initializer_list<BasePacket*>{&_player, &_music, &_wallet}) {
            if (group->Major() == major) return group;
        }
        return nullptr;
    }

    // Major, minor, result and error message.
    Signal<std::uint16_t, std::uint16_t, std::int16_t, const std::string&> OnPacketResult;

private:
    PlayerPacket _player;
    MusicPacket _music;
    WalletPacket _wallet;
};

}  // namespace SW
