// What the player's record and a friend's have in common, and the friends' records.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/records/music_info.h"

namespace SW::GameData {

struct BaseUserInfo {
    // 0 until a save is loaded.
    int Level = 0;
    // The game server's number; 0 without an account there.
    std::int64_t UserID = 0;
    // The player id of the game services, recorded at sign-in.
    std::string StoreAccount;
    MusicInfoData MusicInfo;

    void SetLevel(int level) { Level = level; }
    void SetUserID(std::int64_t id) { UserID = id; }
    void SetStoreAccount(std::string account) { StoreAccount = std::move(account); }

    int TotalStarCount() const;
    int TotalCrownCount() const;
    // The best score on any one song.
    int TotalMaxScore() const;
};

struct FriendInfo : BaseUserInfo {
    std::string SNS_ID;
    std::string Nickname;
    std::string ProfileImgUrl;
    std::string FBAccessToken;

    void SetSnsID(std::string id) { SNS_ID = std::move(id); }
    void SetNickname(std::string name) { Nickname = std::move(name); }
    void SetProfileImgUrl(std::string url) { ProfileImgUrl = std::move(url); }
    void SetFBAccessToken(std::string token) { FBAccessToken = std::move(token); }
};

struct FriendInfoData {
    std::vector<FriendInfo> FriendInfoList;

    void Clear() { FriendInfoList.clear(); }
};

}  // namespace SW::GameData
