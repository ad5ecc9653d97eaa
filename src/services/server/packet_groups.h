// The groups of game-server requests. While no server login is recorded, nothing is sent.
#pragma once

#include <string>
#include <vector>

#include "data/server_records/music_records.h"
#include "services/server/base_packet.h"

namespace SW {

class PlayerPacket : public BasePacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::PLAYER;
    PlayerPacket() : BasePacket(SWUtility::ServerType::GameServer, kMajor) {}
    void SendSyncPlayerInfo(const std::string& /*jsonPatch*/) {}
};

class MusicPacket : public BasePacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::MUSIC;
    MusicPacket() : BasePacket(SWUtility::ServerType::GameServer, kMajor) {}
    void SendSyncMusicInfo(const std::vector<Shared::Models::Dto::MusicDto>& /*songs*/) {}
};

class WalletPacket : public BasePacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::WALLET;
    WalletPacket() : BasePacket(SWUtility::ServerType::GameServer, kMajor) {}
    void SendSyncWalletInfo(const std::string& /*jsonPatch*/) {}
};

}  // namespace SW
