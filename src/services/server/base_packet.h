// The base of the packet groups: the path and the receiver of each minor, and the order in which a reply is told.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/signal.h"
#include "data/events/event_dispatcher.h"
#include "services/server/packet_listener.h"

namespace SWUtility {

enum class ServerType { Client, GameServer, Max };

// The transport's envelope, or a plain error text, or null.
using PacketData = nlohmann::ordered_json;
// Gives kResultDone when the reply was applied, else kResultRefused.
using PacketReceiveCallback = std::function<short(std::uint16_t minor, const PacketData& data, bool isError)>;
// Major, minor, result and error message.
using PacketResultOrErrorCallback = base::Callback<std::uint16_t, std::uint16_t, std::int16_t, const std::string&>;
using PacketResultEvent = base::Signal<std::uint16_t, std::uint16_t, std::int16_t, const std::string&>;
using ParameterCallbackInfo = SW::EventSubscriber<SW::IPacketCallbackBase>;

}  // namespace SWUtility

namespace SW {

struct PacketFamily {
    using Major = PacketProtocol::MAJOR;
    using Listener = IPacketCallbackBase;
    static constexpr auto kBindings = &Listener::BindPackets;
    static constexpr auto kIsReady = &Listener::ValidPacketRecvState;
    static constexpr auto kOnResult = &Listener::PacketResultCallback;
    static constexpr bool kReachesNewcomers = false;
};

class BasePacket : public EventChannel<PacketFamily> {
public:
    BasePacket(SWUtility::ServerType serverType, PacketProtocol::MAJOR major)
        : EventChannel(major), _serverType(serverType) {}

    SWUtility::ServerType ServerType() const { return _serverType; }
    // Empty for a minor without one.
    std::string GetMinorPath(auto minor) const { return PathOf(static_cast<std::uint16_t>(minor)); }

    // The receiver, then the result listeners, then OnPacketResult. Without a receiver nobody is told.
    void MsgProc(std::uint16_t minor, const SWUtility::PacketData& data, bool isError);
    void PacketResultProcess(auto minor, short result) { ReportResult(minor, result); }

    SWUtility::PacketResultEvent OnPacketResult;

protected:
    // A group's constructor fills both.
    std::map<std::uint16_t, std::string> _packetPath;
    std::map<std::uint16_t, SWUtility::PacketReceiveCallback> _packetReceiver;

private:
    std::string PathOf(std::uint16_t minor) const;

    SWUtility::ServerType _serverType;
};

}  // namespace SW
