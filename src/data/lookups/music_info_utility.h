// Finds, filters and sorts songs and their groups. Rows live for the whole run.
#pragma once

#include <vector>

#include "data/tables/music_rows.h"
#include "frame/utility/global_value_utility.h"

namespace SWUtility {

using MusicRows = std::vector<const SW::MusicInfoCSVData*>;

namespace MusicInfoUtility {

const std::vector<SW::MusicInfoCSVData>& MusicInfoTableData();
// Null for an unknown song.
const SW::MusicInfoCSVData* GetMusicInfoData(int musicIndex);

// The special songs on offer.
MusicRows SpecialMusicList();
// Whether on offer or not.
MusicRows GetMusicInfoListByLevel(int level);
MusicRows GetNormalMusicInfoListByLevel(int level);

int DefaultHighlightPlayCount();
// The player can afford a special song that is still locked.
bool CanUnlockSpecialMusicWithGold();
bool CanUnlockSpecialMusicWithRuby();
// A locked special song has a highlight play.
bool IsADPreviewMusic();
// One of the featured songs that are still locked, at random; -1 when there is none.
int GetSpecialFeaturedMusicIndex();

// Stable, and drops unknown songs. Points are the player's stars plus crowns.
std::vector<int> Sort(const std::vector<int>& source, MusicSortType sortType);

}  // namespace MusicInfoUtility

namespace MusicGroupInfoUtility {

const std::vector<SW::MusicGroupCSVData>& MusicGroupInfoTableData();
// Null for an unknown group.
const SW::MusicGroupCSVData* GetMusicGroupInfoData(int groupIndex);

// The song to offer next: the open one with the fewest points, or, once that has all its crowns, any of the newest
// group. -1 when there is none.
int GetDefaultMusicIndex();
// The group's other songs have earned the stars or crowns that the secret song asks for.
bool IsOpenGroupSecretMusic(int groupIndex, int secretMusicIndex);

}  // namespace MusicGroupInfoUtility
}  // namespace SWUtility
