/*
 * Keeps the unlock state and the highlight plays of special songs. While a song's count is above 0
 * a play is valid; at 0 the next play time decides, and once it has passed, the check itself
 * refills the count. SetHighlightNextPlayTime starts such a wait.
 */
#include "data/records/special_music_info.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/lookups/music_info_utility.h"
#include "data/records/remaining_time.h"

namespace SW {

// Changes the record when it refills, so asking is not free of side effects. It takes no play off
// the count; that is left to the caller.
bool SpecialMusicInfoData::SpecialMusicInfo::IsValidHighlightPlay() {
    if (HighlightPlayCount > 0) return true;
    // The very moment of NextHighlightPlayTime still counts as waiting.
    if (NextHighlightPlayTime >= base::DateTime::Now()) return false;
    HighlightPlayCount = SWUtility::MusicInfoUtility::DefaultHighlightPlayCount();
    return true;
}

base::TimeSpan SpecialMusicInfoData::SpecialMusicInfo::NextHighlightPlayRemaindTime() const {
    return TimeUntil(NextHighlightPlayTime);
}

auto SpecialMusicInfoData::GetSpecialMusicInfo(int musicIndex) const -> const SpecialMusicInfo* {
    const auto found = std::ranges::find(SpecialMusicInfoList, musicIndex, &SpecialMusicInfo::MusicIndex);
    return found == SpecialMusicInfoList.end() ? nullptr : &*found;
}

auto SpecialMusicInfoData::GetSpecialMusicInfo(int musicIndex) -> SpecialMusicInfo* {
    return const_cast<SpecialMusicInfo*>(std::as_const(*this).GetSpecialMusicInfo(musicIndex));
}

auto SpecialMusicInfoData::GetOrAddSpecialMusicInfo(int musicIndex) -> SpecialMusicInfo& {
    SpecialMusicInfo* song = GetSpecialMusicInfo(musicIndex);
    return song ? *song : SpecialMusicInfoList.emplace_back(SpecialMusicInfo{.MusicIndex = musicIndex});
}

bool SpecialMusicInfoData::IsUnlock(int musicIndex) const {
    const SpecialMusicInfo* song = GetSpecialMusicInfo(musicIndex);
    return song && song->IsUnlock;
}

bool SpecialMusicInfoData::IsValidHighlightPlay(int musicIndex) {
    SpecialMusicInfo* song = GetSpecialMusicInfo(musicIndex);
    // The unlock state plays no part here; a caller has to ask IsUnlock separately.
    return !song || song->IsValidHighlightPlay();
}

auto SpecialMusicInfoData::UnLockSpecialMusicInfoList() const -> std::vector<SpecialMusicInfo> {
    // These are copies, so changing them does not reach the records.
    std::vector<SpecialMusicInfo> unlocked;
    std::ranges::copy_if(SpecialMusicInfoList, std::back_inserter(unlocked), &SpecialMusicInfo::IsUnlock);
    return unlocked;
}

void SpecialMusicInfoData::SetHighlightPlayCount(int musicIndex, int playCount) {
    GetOrAddSpecialMusicInfo(musicIndex).HighlightPlayCount = playCount;
}

void SpecialMusicInfoData::SetHighlightNextPlayTime(int musicIndex, base::DateTime nextPlayTime) {
    SpecialMusicInfo* song = GetSpecialMusicInfo(musicIndex);
    if (!song) return;
    // A count left above 0 would make IsValidHighlightPlay return true before it ever looks at the
    // time.
    song->HighlightPlayCount = 0;
    song->NextHighlightPlayTime = nextPlayTime;
}

void SpecialMusicInfoData::SetSpecialMusic(int musicIndex, bool isUnlock, int playCount, base::DateTime nextPlayTime) {
    // Replaces the whole record, so an unlocked song is locked again when isUnlock is false.
    GetOrAddSpecialMusicInfo(musicIndex) = {musicIndex, isUnlock, playCount, nextPlayTime};
}

}  // namespace SW
