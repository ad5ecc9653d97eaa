// Which song the result screen offers after a cleared stage song.
#pragma once

namespace SW {

// The open stage song with the next number; -1 after the last, and for a song that is none of them.
int GetNextStageMusicIndex(int playedIndex);
// That song, or else the one that the lobby would suggest; -1 when there is none.
int ChooseNextSong(int playedIndex);
// It is a secret song that still needs advertisements.
bool CheckNextMusicisSecret(int musicIndex);

}  // namespace SW
