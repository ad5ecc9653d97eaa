// The game server's requests, by group: PacketManager::Group<MissionPacket>()->SendGetMissionInfo(1).
// Replies reach packet listeners. While no server login is recorded, the send gate drops all but the two that log in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/server_records/music_records.h"
#include "services/server/game_server_packet.h"

namespace SW {

class AccountPacket : public GameServerPacket {
public:
    // PacketManager::Group looks a group up by this value and then casts it to the class asked
    // for. It must be the major that the constructor hands to GameServerPacket, or the lookup
    // finds another group or none and gives null. The same holds for the kMajor of each group
    // below.
    static constexpr auto kMajor = PacketProtocol::MAJOR::ACCOUNT;
    AccountPacket();

    void SendResisterExternalToken(std::int64_t userID, Shared::Provider provider, const std::string& token,
                                   base::DateTime tokenExpireTime) const;
    // This and SendResist are the two requests that pass the gate without a recorded login. Being
    // offline still stops them.
    void SendAccountAuthenticate(const std::string& tarneID, Shared::Provider provider) const;
    void SendResist(const std::string& tarneID, Shared::Provider provider) const;
    void SendReqConflictInfo(const std::string& pid, const std::string& conflictId) const;
    void SendConflictIDChange(const std::string& currentId, const std::string& selectedId) const;
    void SendFBLogOut() const;
};

class PlayerPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::PLAYER;
    PlayerPacket();

    void SendPlayerInfo() const;
    void SendUpdatePlayerInfo(const std::string& path, std::int64_t value) const;
    void SendUpdatePlayerInfo(const std::string& path, const std::string& value) const;
    // With a single argument the text is the whole patch. The two overloads above take a path and
    // its new value instead.
    void SendUpdatePlayerInfo(const std::string& jsonPatch) const;
    // Has the same method and path as the updates. The separate code lets listeners tell a sync
    // from a single update.
    void SendSyncPlayerInfo(const std::string& jsonPatch) const;
};

class MusicPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::MUSIC;
    MusicPacket();

    void SendMusicInfo() const;
    void SendUpdateMyMusicInfo(int musicIndex, const std::string& path, int value) const;
    void SendUpdateMyMusicInfo(int musicIndex, const std::string& path, const std::string& value) const;
    void SendAddMusicInfo(int musicIndex) const;
    void SendPutMusicInfo(int musicIndex) const;
    // Shares PUT /api/Music with SendPutMusicInfo, and again only the code differs.
    void SendSyncMusicInfo(const std::vector<Shared::Models::Dto::MusicDto>& songs) const;
};

class IngamePacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::INGAME;
    IngamePacket();

    void SendIngameResult(int musicIndex) const;
    // Blocks touches while it runs, which SendIngameResult does not.
    void SendGameContinue(int continueCount) const;
};

class WalletPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::WALLET;
    WalletPacket();

    void SendReqWalletInfo() const;
    // RecvGetReward uses this to send RealGold after a box with gold.
    void SendUpdateWalletInfo(const std::string& path, int value) const;
    void SendSyncWalletInfo(const std::string& jsonPatch) const;
};

// Each of these requests blocks touches until it has ended, so the player cannot tap a second
// purchase while one is under way.
class ShopPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::SHOP;
    ShopPacket();

    void SendBuySpecialMusic(int musicIndex) const;
    void SendBuyWithAD_FreeRuby(int itemId, const std::string& adid, bool isTracking) const;
    void SendBuyWithAD_FreeAP(int itemId, const std::string& adid, bool isTracking) const;
    void SendBuyWithRubyToAP(int itemId) const;
};

// The manager registers this group like the others, so Group finds it and callers need no special
// case. Since the ranking requests send nothing, no reply follows them either, and a caller must
// not wait for one.
class LeaderBoardPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::LEADERBOARD;
    LeaderBoardPacket();

    // Rankings are switched off: these send nothing and log nothing, whatever the gate says.
    void SendReqGlobalRanking(int /*userCount*/) const {}
    void SendReqMusicRanking(int /*musicIndex*/) const {}
    void SendReqUpdateRanking() const {}
    void SendReqSimpleRankingInfo() const {}
    void SendReqInGameMusicRanking(int /*musicIndex*/) const {}

    // Forgets all rankings at once, and goes to the title when the player has read why.
    static void ReturnToTitleProc();
    // Asks for a social login, and quits.
    static void FBErrorQuitProc();
};

// Sets no receiver of its own.
class FriendPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::FRIEND;
    FriendPacket() : GameServerPacket(kMajor) {}

    void SendReqUpdateFriendInfo() const { Send(PacketProtocol::FRIEND::REQ_UPDATE_FRIEND_INFO); }
};

class MissionPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::MISSION;
    // Mission ids are numbers that fill the {0} of the mission paths: mission 1 is asked for at
    // /api/Mission/1.
    static constexpr int kInviteFriendsMission = 1;
    static constexpr int kDailyLoginMission = 4;
    MissionPacket();

    void SendGetMissionInfo(int missionId) const;
    void SendMissionComplete(int missionId) const;
    // This and SendAttandenceMissionComplete post to the same daily path, so a reply is told apart
    // by its code alone. Calling the wrong one would run the other's receiver.
    void SendRouletMissionComplete(int missionId) const;
    void SendAttandenceMissionComplete(int missionId) const;

private:
    // Members, where the shop's receivers are free functions, so these two can reach the group
    // itself. Listeners to their codes get a rewardId with the result.
    bool RecvRouletMissionComplete(const ServerReply& reply);
    bool RecvAttandenceMissionComplete(const ServerReply& reply);
};

class RewardPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::REWARD;
    RewardPacket();

    void SendGetReward(int musicIndex, const std::vector<int>& boxIds) const;
    // The reply has the same form as that of SendGetReward, and one receiver handles both.
    void SendGetRewardAD(const std::string& adUid, int musicIndex, const std::vector<int>& boxIds) const;
};

class LogPacket : public GameServerPacket {
public:
    static constexpr auto kMajor = PacketProtocol::MAJOR::LOG;
    LogPacket() : GameServerPacket(kMajor) {}

    void SendLogData() const;
};

}  // namespace SW
