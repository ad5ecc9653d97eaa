// The player and the friends as the save file stores them. Member names, and their order, are the file format.
//
// SaveDataUpdate rebuilds a record from the live state; LoadDataUpdate pushes it into the live state.
// Every 64-bit time is a packed DateTime.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/time/date_time.h"

namespace SW {

struct LocalMusicInfoData {
    struct LocalMusicInfo {
        int MusicIndex = 0;
        int GetStar = 0;
        int GetCrown = 0;
        int MaxScore = 0;
        int MaxSpeedUpStep = 0;
        bool IsLike = false;
        bool IsBonus = false;
        int RemainAdCount = 0;
        RECORD(MusicIndex, GetStar, GetCrown, MaxScore, MaxSpeedUpStep, IsLike, IsBonus, RemainAdCount)
    };

    std::vector<LocalMusicInfo> _musicInfos;
    RECORD(_musicInfos)

    void SaveDataUpdate();
    // Two entries for one song merge.
    void LoadDataUpdate() const;
    void DefaultData() { _musicInfos.clear(); }
    int GetAllStarCount() const;
    int GetAllCrownCount() const;
};

struct LocalSpecialMusicInfoData {
    struct LocalSpecialMusicInfo {
        int MusicIndex = 0;
        bool IsUnlock = false;
        int HighlightPlayCount = 0;
        std::int64_t NextHighlightPlayTimeBinary = 0;
        RECORD(MusicIndex, IsUnlock, HighlightPlayCount, NextHighlightPlayTimeBinary)

        base::DateTime NextHighlightPlayTime() const { return base::DateTime::FromBinary(NextHighlightPlayTimeBinary); }
    };

    std::vector<LocalSpecialMusicInfo> _specialMusicInfos;
    RECORD(_specialMusicInfos)

    void SaveDataUpdate();
    // Refills the highlight plays of locked songs whose wait is over.
    void LoadDataUpdate();
    void DefaultData() { _specialMusicInfos.clear(); }
};

struct LocalBaseUserInfo {
    int Level = 0;
    LocalMusicInfoData MusicInfo;
    RECORD(Level, MusicInfo)
};

struct LocalPlayerInfoData : LocalBaseUserInfo {
    std::int64_t UserId = 0;
    bool IsFirstLogin = false;
    bool IsGetFBLoginReward = false;
    bool IsFirstPurchase = false;
    std::int64_t Exp = 0;
    int Ap = 0;
    std::int64_t LastApUpdateTime = 0;
    int RealGold = 0;
    int EventGold = 0;
    int RealRuby = 0;
    int EventRuby = 0;
    int ADFreeRubyCount = 0;
    std::int64_t NextADFreeRubyTime = 0;
    LocalSpecialMusicInfoData _specialMusicInfoData;
    int AttendenceUseCount = 0;
    std::int64_t NextAttendenceUseTime = 0;
    std::int64_t NextRouletUseTime = 0;
    std::string StoreAccount;
    bool IsAdFree = false;
    DERIVED_RECORD(LocalBaseUserInfo, UserId, IsFirstLogin, IsGetFBLoginReward, IsFirstPurchase, Exp, Ap,
                   LastApUpdateTime, RealGold, EventGold, RealRuby, EventRuby, ADFreeRubyCount, NextADFreeRubyTime,
                   _specialMusicInfoData, AttendenceUseCount, NextAttendenceUseTime, NextRouletUseTime, StoreAccount,
                   IsAdFree)

    void SaveDataUpdate();
    void LoadDataUpdate();
    void DefaultData();
    // Gold, rubies and AP of at least 0 (a real part may still be a debt that the event part covers), a level that
    // the level table has, and times that are dates.
    void BringIntoRange();

    void SaveMusicData() { MusicInfo.SaveDataUpdate(); }
    void LoadMusicData() const { MusicInfo.LoadDataUpdate(); }
    void DefaultMusicData() { MusicInfo.DefaultData(); }
    void SaveSpecialMusicData() { _specialMusicInfoData.SaveDataUpdate(); }
    void LoadSpecialMusicData() { _specialMusicInfoData.LoadDataUpdate(); }
    void DefaultSpecialMusicData() { _specialMusicInfoData.DefaultData(); }
};

struct LocalFriendInfo : LocalBaseUserInfo {
    std::string SNS_ID;
    std::string Nickname;
    std::string FBAccessToken;
    DERIVED_RECORD(LocalBaseUserInfo, SNS_ID, Nickname, FBAccessToken)
};

struct LocalFriendInfoData {
    std::vector<LocalFriendInfo> _friendInfos;
    RECORD(_friendInfos)

    void SaveDataUpdate();
    void LoadDataUpdate() const;
    void DefaultData() {}
};

}  // namespace SW
