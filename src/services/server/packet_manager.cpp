/*
 * Builds the packet groups and routes each reply by its major to one group, which handles the
 * minor.
 */
#include "services/server/packet_manager.h"

#include "services/server/packet_groups.h"

namespace SW {

void PacketManager::Initialize() {
    AddGroup<AccountPacket>();
    AddGroup<PlayerPacket>();
    AddGroup<MusicPacket>();
    AddGroup<IngamePacket>();
    AddGroup<WalletPacket>();
    AddGroup<ShopPacket>();
    AddGroup<LeaderBoardPacket>();
    AddGroup<FriendPacket>();
    AddGroup<MissionPacket>();
    AddGroup<RewardPacket>();
    AddGroup<LogPacket>();
}

BasePacket* PacketManager::GetPacketProc(PacketProtocol::MAJOR major) const {
    // 0x0105 is cut to 5 and finds the SHOP group. OnRecv looks up the major uncut.
    return _packetList.Find(static_cast<PacketProtocol::MAJOR>(static_cast<std::uint8_t>(major)));
}

void PacketManager::OnRecv(PacketCode code, const SWUtility::PacketData& data, bool error) {
    // A reply whose major has no group is dropped.
    if (BasePacket* group = _packetList.Find(code.major)) group->MsgProc(code.minor, data, error);
}

void IPacketCallbackBase::AddPacketBaseCallback() {
    if (const auto manager = PacketManager::Instance()) manager->AddNetworkCallback(*this);
}

void IPacketCallbackBase::RemovePacketBaseCallback() {
    // Existing and not Instance, so that leaving does not create a manager.
    if (const auto manager = PacketManager::Existing()) manager->RemoveNetworkCallback(*this);
}

}  // namespace SW
