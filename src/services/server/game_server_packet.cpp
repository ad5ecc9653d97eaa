#include "services/server/game_server_packet.h"

#include "services/server/packet_groups.h"

namespace SW {

GameServerPacket::GameServerPacket(PacketProtocol::MAJOR major)
    : BasePacket(SWUtility::ServerType::GameServer, major) {}

PlayerPacket::PlayerPacket() : GameServerPacket(kMajor) {}
MusicPacket::MusicPacket() : GameServerPacket(kMajor) {}
WalletPacket::WalletPacket() : GameServerPacket(kMajor) {}
void PlayerPacket::SendSyncPlayerInfo(const std::string&) const {}
void MusicPacket::SendSyncMusicInfo(const std::vector<Shared::Models::Dto::MusicDto>&) const {}
void WalletPacket::SendSyncWalletInfo(const std::string&) const {}

}  // namespace SW
