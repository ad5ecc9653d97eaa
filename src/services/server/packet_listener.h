// What a component implements to hear of the game server's replies.
//
//     PacketBindings MyGold::BindPackets() {
//         return {PacketProtocol::MISSION::ROULET_MISSON_COMPLETE,
//                 WITH_VALUES(PacketProtocol::MISSION::ATTANDENCE_MISSON_COMPLETE, MyGold::OnStamp)};
//     }
//     void MyGold::PacketResultCallback(PacketCode code, short result) {
//         if (code == PacketProtocol::MISSION::ROULET_MISSON_COMPLETE && result == kResultDone) Refresh();
//     }
#pragma once

#include <vector>

#include "data/events/event_binding.h"
#include "services/server/packet_protocol.h"

namespace SW {

using PacketCode = EventCode<PacketProtocol::MAJOR>;
using PacketBindings = std::vector<EventBinding<PacketProtocol::MAJOR>>;

class IPacketCallbackBase {
public:
    virtual PacketBindings BindPackets() { return {}; }
    virtual bool ValidPacketRecvState() const { return true; }
    virtual void PacketResultCallback(PacketCode /*code*/, short /*result*/) {}

    // Subscribing twice is harmless, and a destroyed listener drops out by itself.
    void AddPacketBaseCallback();
    void RemovePacketBaseCallback();

protected:
    ~IPacketCallbackBase() = default;
};

}  // namespace SW
