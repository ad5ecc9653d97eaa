#include "services/server/base_packet.h"

#include <nlohmann/json.hpp>

namespace SW {

void BasePacket::MsgProc(std::uint16_t minor, const SWUtility::PacketData& data, bool isError) {
    const auto receiver = _packetReceiver.find(minor);
    if (receiver == _packetReceiver.end()) return;
    const short result = receiver->second(minor, data, isError);
    PacketResultProcess(minor, result);
    OnPacketResult(static_cast<std::uint16_t>(Major()), minor, result, data.is_string() ? data.get<std::string>() : "");
}

std::string BasePacket::PathOf(std::uint16_t minor) const {
    const auto path = _packetPath.find(minor);
    return path == _packetPath.end() ? "" : path->second;
}

}  // namespace SW
