// The game-server client's registry: it owns the packet groups and hands each reply to its group.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "services/server/base_packet.h"

namespace SW {

class PacketManager : public OnDemandObject<PacketManager> {
public:
    static constexpr std::string_view kObjectName = "NetworkManager";

    PacketManager() { Initialize(); }

    // PacketManager::Group<WalletPacket>(): null when another class serves Group::kMajor, and during teardown.
    template <class T>
    static T* Group() {
        const Ref<PacketManager> manager = Instance();
        return manager ? dynamic_cast<T*>(manager->GetPacketProc(T::kMajor)) : nullptr;
    }

    // Builds the groups anew, which drops every registration.
    void Initialize();
    // Takes the place of the group that served its major.
    template <class T>
    T& AddGroup() {
        T& group = _packetList.AddHandler<T>();
        group.OnPacketResult.Add([this](auto&&... report) { OnPacketResult(report...); });
        return group;
    }
    // Only the major's low 8 bits count. Null for a major without a group.
    BasePacket* GetPacketProc(PacketProtocol::MAJOR major) const;

    void AddNetworkCallback(IPacketCallbackBase& listener) { _packetList.Subscribe(listener); }
    void RemoveNetworkCallback(IPacketCallbackBase& listener) { _packetList.Unsubscribe(listener); }
    void OnRecv(PacketCode code, const SWUtility::PacketData& data, bool error);

    // The bearer token. Never log it.
    std::string AccessToken;
    SWUtility::PacketResultEvent OnPacketResult;

private:
    EventDispatcher<PacketFamily, BasePacket> _packetList;
};

}  // namespace SW
