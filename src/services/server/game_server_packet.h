// What the game server's packet groups share: sending by the endpoint table, and the rules for every reply.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "services/server/base_packet.h"

namespace SW {

struct ServerReply;

class GameServerPacket : public BasePacket {
protected:
    // Gives whether the reply was applied. When it gives false or throws JsonError, it has changed nothing.
    using Receiver = std::function<bool(const ServerReply&)>;

    // Every endpoint of the major starts with a receiver that only logs.
    explicit GameServerPacket(PacketProtocol::MAJOR major);

    void SetReceiver(PacketCode code, Receiver receiver);
    // The arguments fill the path's placeholders, percent-encoded.
    void Send(PacketCode code, std::initializer_list<std::string> arguments = {}, const std::string& body = {}) const;
};

}  // namespace SW
