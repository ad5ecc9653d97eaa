// What the buttons of a song's card do, in whichever list it stands.
#pragma once

#include "frame/vocabulary.h"

namespace SW {

class SongCard;

bool IsSongLiked(int musicIndex);
// Stores the mark and shows it on the card. False when the command refused.
bool SetSongLike(SongCard& card, int musicIndex, bool isLike);
bool ToggleSongLike(SongCard& card, int musicIndex);

// At most the configured number, which may have been lowered since the song's record was made.
int SecretAdsStillNeeded(int musicIndex);

// Both offer a rewarded advertisement; what follows it ends with `row`.
// `watched` runs once the secret song needs one advertisement fewer.
void WatchSecretBoxAd(Component& row, int musicIndex, Action watched);
// Does nothing without a highlight play left. `leaving` runs as the fade to the song begins.
void PlayHighlightForAd(Component& row, int musicIndex, Action leaving = {});

void RequestSongRanking(int musicIndex);

}  // namespace SW
