// What a user has reached on each song.
#pragma once

#include <deque>
#include <optional>

#include "data/records/ranking_info.h"

namespace SW::GameData {

struct MusicInfo {
    int MusicIndex = 0;
    int GetStar = 0;
    int GetCrown = 0;
    int MaxScore = 0;
    int MaxSpeedUpStep = 0;
    bool IsLike = false;
    // The next run still has its bonus time.
    bool IsBonus = true;
    bool IsRankUp = false;
    // Advertisements still to watch before a secret song opens.
    int RemainAdCount = 3;
    // From 0; -1 before the first ranking update.
    int MyRank = -1;
    std::optional<RankingRows> RankingInfo;

    int Points() const { return GetStar + GetCrown; }
};

// Every Set but SetMusicMyRank makes the song's record when it has none.
struct MusicInfoData {
    // In the order first touched. A record stays where it is until the list is cleared, as a load does.
    std::deque<MusicInfo> MusicInfoList;

    MusicInfo* GetMusicInfo(int musicIndex);
    const MusicInfo* GetMusicInfo(int musicIndex) const;
    bool ContainsMusicInfo(int musicIndex) const { return GetMusicInfo(musicIndex) != nullptr; }
    MusicInfo& GetOrAddMusicInfo(int musicIndex);

    void SetMusicLike(int musicIndex, bool isLike) { GetOrAddMusicInfo(musicIndex).IsLike = isLike; }
    void SetRemainAdCount(int musicIndex, int count) { GetOrAddMusicInfo(musicIndex).RemainAdCount = count; }
    // The step, stars, crowns and score never go down; the flags are overwritten.
    void SetSpeedUpStep(int musicIndex, int maxSpeedUpStep);
    void SetMusicInfo(int musicIndex, int getStar, int getCrown, int maxScore, bool isLike, bool isBonus);
    void SetMusicMyRank(int musicIndex, int rank);

    // The open song with the fewest stars plus crowns; the later one of equals.
    int GetHomeDefaultPlayMusicIndex() const;
    // Some secret song still needs advertisements.
    bool IsADRemainCountMusicGift() const;

    void SetRankingInfo(int musicIndex, RankingInfo row);
    // Copies the record into the player's row and sorts the rows by score.
    void UpdateMyRankingInfo(int musicIndex);
    // These three give null for what is not there.
    const RankingRows* GetRankingList(int musicIndex) const;
    RankingRow GetMyRankingInfo(int musicIndex) const { return RowBelowMine(musicIndex, 0); }
    RankingRow GetUnderMyRankingInfo(int musicIndex) const { return RowBelowMine(musicIndex, 1); }
    void ClearRankingInfo();

    void Clear() { MusicInfoList.clear(); }

private:
    RankingRow RowBelowMine(int musicIndex, int distance) const;
};

}  // namespace SW::GameData
