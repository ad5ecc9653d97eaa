// The groups of game-server requests. While no server login is recorded, nothing is sent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/server_records/music_records.h"

namespace SW {

class BasePacket {
public:
    enum class MAJOR : std::uint16_t { PLAYER = 1, MUSIC = 2, WALLET = 4 };

    explicit BasePacket(MAJOR major) : _major(major) {}
    virtual ~BasePacket() = default;

    MAJOR Major() const { return _major; }

private:
    MAJOR _major;
};

class PlayerPacket : public BasePacket {
public:
    static constexpr MAJOR kMajor = MAJOR::PLAYER;
    PlayerPacket() : BasePacket(kMajor) {}
    void SendSyncPlayerInfo(const std::string& /*jsonPatch*/) {}
};

class MusicPacket : public BasePacket {
public:
    static constexpr MAJOR kMajor = MAJOR::MUSIC;
    MusicPacket() : BasePacket(kMajor) {}
    void SendSyncMusicInfo(const std::vector<Shared::Models::Dto::MusicDto>& /*songs*/) {}
};

class WalletPacket : public BasePacket {
public:
    static constexpr MAJOR kMajor = MAJOR::WALLET;
    WalletPacket() : BasePacket(kMajor) {}
    void SendSyncWalletInfo(const std::string& /*jsonPatch*/) {}
};

}  // namespace SW
