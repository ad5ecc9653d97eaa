/*
 * Converts the player, the songs and the friends between the live records in DataManager and their
 * stored forms. SaveDataUpdate rebuilds the stored lists from the live ones, and LoadDataUpdate
 * clears the live lists and refills them. Shared templates copy the plain values both ways, so a
 * member added there is carried in both directions. BringIntoRange corrects numbers and times that
 * were read, and belongs between reading and loading.
 */
#include "data/save/local_player_info_data.h"

#include <algorithm>
#include <stdexcept>

#include "data/lookups/music_info_utility.h"
#include "data/lookups/player_level_utility.h"
#include "data/player/data_manager.h"

namespace SW {
namespace {

// Each of these serves both directions, as the live and the stored records spell these members alike.
void CopyAchievedValues(const auto& from, auto& to) {
    // The flags and the advertisement count are left out: the player's own songs carry them
    // separately, and friends' songs do without them.
    to.MusicIndex = from.MusicIndex;
    to.GetStar = from.GetStar;
    to.GetCrown = from.GetCrown;
    to.MaxScore = from.MaxScore;
    to.MaxSpeedUpStep = from.MaxSpeedUpStep;
}

void CopyFriendValues(const auto& from, auto& to) {
    // UserID and ProfileImgUrl are not carried, so a loaded friend has their defaults.
    to.Level = from.Level;
    to.SNS_ID = from.SNS_ID;
    to.Nickname = from.Nickname;
    to.FBAccessToken = from.FBAccessToken;
}

void CopyTime(base::DateTime from, std::int64_t& to) {
    // The argument types pick this overload when saving and the other when loading, which lets
    // CopyPlayerValues stay a single template.
    to = from.ToBinary();
}

void CopyTime(std::int64_t from, base::DateTime& to) {
    to = base::DateTime::FromBinary(from);
}

// A time beyond the calendar reads as the minimum date, as a missing one does: whatever waits on it is due.
void BringTimeIntoRange(std::int64_t& packed) {
    try {
        // Only the exception matters; the converted time is dropped.
        static_cast<void>(base::DateTime::FromBinary(packed));
    } catch (const std::out_of_range&) {
        packed = 0;
    }
}

// Prices are paid from the real part, so it may fall below 0 while the event part covers it; the sum may not.
void KeepBalanceAtLeastZero(int& real, int& event) {
    // Widened first, as the sum of two int values may overflow. A real part of -30 with 50 from
    // events gives 20 and stays.
    if (std::int64_t{real} + event >= 0) return;
    event = std::max(event, 0);
    // With -80 and 50 the real part becomes -50, so the sum is 0. With 10 and -40 both parts
    // become 0.
    real = -event;
}

void CopyPlayerValues(const auto& from, auto& to) {
    // The user id is not copied here, because the two records spell it differently; SaveDataUpdate
    // and LoadDataUpdate set it themselves.
    to.Level = from.Level;
    to.IsFirstLogin = from.IsFirstLogin;
    to.IsGetFBLoginReward = from.IsGetFBLoginReward;
    to.IsFirstPurchase = from.IsFirstPurchase;
    to.Exp = from.Exp;
    to.Ap = from.Ap;
    to.RealGold = from.RealGold;
    to.EventGold = from.EventGold;
    to.RealRuby = from.RealRuby;
    to.EventRuby = from.EventRuby;
    to.ADFreeRubyCount = from.ADFreeRubyCount;
    to.AttendenceUseCount = from.AttendenceUseCount;
    to.StoreAccount = from.StoreAccount;
    to.IsAdFree = from.IsAdFree;
    CopyTime(from.LastApUpdateTime, to.LastApUpdateTime);
    CopyTime(from.NextADFreeRubyTime, to.NextADFreeRubyTime);
    CopyTime(from.NextAttendenceUseTime, to.NextAttendenceUseTime);
    CopyTime(from.NextRouletUseTime, to.NextRouletUseTime);
}

}  // namespace

void LocalMusicInfoData::SaveDataUpdate() {
    _musicInfos.clear();
    for (const GameData::MusicInfo& song : DataManager::PlayerInfo().MusicInfo.MusicInfoList) {
        // The rank, its flag and the ranking rows are not stored, so a loaded song starts without
        // them.
        LocalMusicInfo stored{.IsLike = song.IsLike, .IsBonus = song.IsBonus, .RemainAdCount = song.RemainAdCount};
        CopyAchievedValues(song, stored);
        _musicInfos.push_back(stored);
    }
}

void LocalMusicInfoData::LoadDataUpdate() const {
    GameData::MusicInfoData& songs = DataManager::PlayerInfo().MusicInfo;
    // SetMusicInfo keeps the higher value, so without clearing, a better live result would survive
    // the load. For the same reason, an index stored twice ends up with the best of both.
    songs.Clear();
    for (const LocalMusicInfo& stored : _musicInfos) {
        const int index = stored.MusicIndex;
        songs.SetMusicInfo(index, stored.GetStar, stored.GetCrown, stored.MaxScore, stored.IsLike, stored.IsBonus);
        songs.SetSpeedUpStep(index, stored.MaxSpeedUpStep);
        // The record was created with the table's count, which the stored one has to replace.
        songs.SetRemainAdCount(index, stored.RemainAdCount);
    }
}

int LocalMusicInfoData::GetAllStarCount() const {
    int stars = 0;
    for (const LocalMusicInfo& stored : _musicInfos) stars += stored.GetStar;
    return stars;
}

int LocalMusicInfoData::GetAllCrownCount() const {
    int crowns = 0;
    for (const LocalMusicInfo& stored : _musicInfos) crowns += stored.GetCrown;
    return crowns;
}

void LocalSpecialMusicInfoData::SaveDataUpdate() {
    _specialMusicInfos.clear();
    for (const auto& song : DataManager::PlayerInfo().SpecialMusicInfo.SpecialMusicInfoList) {
        _specialMusicInfos.push_back(
            {song.MusicIndex, song.IsUnlock, song.HighlightPlayCount, song.NextHighlightPlayTime.ToBinary()});
    }
}

void LocalSpecialMusicInfoData::LoadDataUpdate() {
    SpecialMusicInfoData& songs = DataManager::PlayerInfo().SpecialMusicInfo;
    songs.Clear();
    for (LocalSpecialMusicInfo& stored : _specialMusicInfos) {
        const base::DateTime refillTime = stored.NextHighlightPlayTime();
        // A locked song whose wait ended while the game was closed gets its plays back now. The
        // new count goes into the stored record as well, which is why this method is not const.
        if (!stored.IsUnlock && stored.HighlightPlayCount <= 0 && refillTime <= base::DateTime::Now()) {
            stored.HighlightPlayCount = SWUtility::MusicInfoUtility::DefaultHighlightPlayCount();
        }
        songs.SetSpecialMusic(stored.MusicIndex, stored.IsUnlock, stored.HighlightPlayCount, refillTime);
    }
}

void LocalPlayerInfoData::SaveDataUpdate() {
    const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    UserId = player.UserID;
    CopyPlayerValues(player, *this);
    SaveMusicData();
    SaveSpecialMusicData();
}

void LocalPlayerInfoData::LoadDataUpdate() {
    // The live player is not cleared first, so members that are not copied keep their values.
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    player.UserID = UserId;
    CopyPlayerValues(*this, player);
    LoadMusicData();
    LoadSpecialMusicData();
}

void LocalPlayerInfoData::DefaultData() {
    // A temporary record supplies the defaults, so the live player is not touched.
    GameData::PlayerInfoData newPlayer;
    newPlayer.Clear();
    // With no charge time yet, the first catch-up fills the AP.
    newPlayer.LastApUpdateTime = newPlayer.NextADFreeRubyTime = base::DateTime::MinValue();
    newPlayer.NextRouletUseTime = base::DateTime::Now();
    CopyPlayerValues(newPlayer, *this);
    DefaultMusicData();
    DefaultSpecialMusicData();
}

// Has to come before LoadDataUpdate: a time that cannot be converted would throw there after part
// of the live player had been overwritten.
void LocalPlayerInfoData::BringIntoRange() {
    for (std::int64_t* time : {&LastApUpdateTime, &NextADFreeRubyTime, &NextAttendenceUseTime, &NextRouletUseTime}) {
        BringTimeIntoRange(*time);
    }
    for (auto& song : _specialMusicInfoData._specialMusicInfos) BringTimeIntoRange(song.NextHighlightPlayTimeBinary);
    Ap = std::max(Ap, 0);
    KeepBalanceAtLeastZero(RealGold, EventGold);
    KeepBalanceAtLeastZero(RealRuby, EventRuby);
    const int highest = SWUtility::PlayerLevelUtility::GetMaxLV();
    // With a highest level of 50, 70 becomes 50 and -3 becomes 1. A highest level of 0 or less
    // sets no upper limit, so 70 stays.
    Level = std::max(highest > 0 ? std::min(Level, highest) : Level, 1);
}

void LocalFriendInfoData::SaveDataUpdate() {
    _friendInfos.clear();
    for (const GameData::FriendInfo& live : DataManager::FriendInfo().FriendInfoList) {
        // The reference holds for this pass, since _friendInfos does not grow again until the next
        // friend.
        LocalFriendInfo& stored = _friendInfos.emplace_back();
        CopyFriendValues(live, stored);
        for (const auto& song : live.MusicInfo.MusicInfoList) {
            CopyAchievedValues(song, stored.MusicInfo._musicInfos.emplace_back());
        }
    }
}

void LocalFriendInfoData::LoadDataUpdate() const {
    // Without this the stored friends would be added behind the live ones.
    DataManager::FriendInfo().Clear();
    for (const LocalFriendInfo& stored : _friendInfos) {
        GameData::FriendInfo& live = DataManager::FriendInfo().FriendInfoList.emplace_back();
        CopyFriendValues(stored, live);
        for (const auto& song : stored.MusicInfo._musicInfos) {
            // The values go in directly, not through SetMusicInfo, so they arrive exactly as
            // stored and RemainAdCount keeps the struct's default of 3.
            CopyAchievedValues(song, live.MusicInfo.MusicInfoList.emplace_back());
        }
    }
}

}  // namespace SW
