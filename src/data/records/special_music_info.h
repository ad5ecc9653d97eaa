// Which special songs are unlocked, and the highlight plays left of the others.
#pragma once

#include <deque>
#include <vector>

#include "base/time/date_time.h"

namespace SW {

struct SpecialMusicInfoData {
    struct SpecialMusicInfo {
        int MusicIndex = 0;
        bool IsUnlock = false;
        int HighlightPlayCount = 0;
        base::DateTime NextHighlightPlayTime;

        // Refills a used-up count once NextHighlightPlayTime has passed.
        bool IsValidHighlightPlay();
        base::TimeSpan NextHighlightPlayRemaindTime() const;
    };

    // In the order first touched. A record stays where it is until the list is cleared, as a load does.
    std::deque<SpecialMusicInfo> SpecialMusicInfoList;

    SpecialMusicInfo* GetSpecialMusicInfo(int musicIndex);
    const SpecialMusicInfo* GetSpecialMusicInfo(int musicIndex) const;
    bool ContainsMusicInfo(int musicIndex) const { return GetSpecialMusicInfo(musicIndex) != nullptr; }
    SpecialMusicInfo& GetOrAddSpecialMusicInfo(int musicIndex);

    bool IsUnlock(int musicIndex) const;
    // True for a song without a record.
    bool IsValidHighlightPlay(int musicIndex);
    std::vector<SpecialMusicInfo> UnLockSpecialMusicInfoList() const;

    void SetUnlockSpecialMusic(int musicIndex) { GetOrAddSpecialMusicInfo(musicIndex).IsUnlock = true; }
    void SetHighlightPlayCount(int musicIndex, int playCount);
    // Also uses up the count. Does nothing for a song without a record.
    void SetHighlightNextPlayTime(int musicIndex, base::DateTime nextPlayTime);
    void SetSpecialMusic(int musicIndex, bool isUnlock, int playCount, base::DateTime nextPlayTime);
    void Clear() { SpecialMusicInfoList.clear(); }
};

namespace GameData {
using SpecialMusicInfo = SpecialMusicInfoData::SpecialMusicInfo;
}

}  // namespace SW
