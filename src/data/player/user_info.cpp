/*
 * Totals the song list afresh on each call and stores nothing, so a replaced list counts at once.
 */
#include "data/player/user_info.h"

#include <algorithm>

namespace SW::GameData {

int BaseUserInfo::TotalStarCount() const {
    int stars = 0;
    for (const auto& song : MusicInfo.MusicInfoList) stars += song.GetStar;
    return stars;
}

int BaseUserInfo::TotalCrownCount() const {
    int crowns = 0;
    for (const auto& song : MusicInfo.MusicInfoList) crowns += song.GetCrown;
    return crowns;
}

int BaseUserInfo::TotalMaxScore() const {
    // Starts at 0, which is also the answer without songs.
    int best = 0;
    for (const auto& song : MusicInfo.MusicInfoList) best = std::max(best, song.MaxScore);
    return best;
}

}  // namespace SW::GameData
