// Makes every tap heard: a tile that starts without the melody starts with an accompaniment note brought forward.
#pragma once

#include <vector>

#include "song_arranger/listening.h"
#include "song_arranger/sample_levels.h"
#include "song_arranger/score.h"
#include "song_arranger/tiles.h"

namespace songs {

// In each row that no melody note starts, the highest accompaniment note that starts with it is the one heard. It keeps
// the velocity it is written at, the arrangement's own balance, or is softer where that would stand more than 6 dB
// above the melody note sounding, but it plays at 0.15 at the least. Then the song is heard as the game plays it, and
// each such note that is heard as no new note is raised a decibel at a time until it is, as long as it stands more than
// 6 dB above the melody for no longer than 0.3 s, and all the song's fill notes together for no longer than 1.2 s. Each
// still not heard is then doubled an octave above, the two from its first velocity and raised together as far as those
// 1.2 s allow; an octave that does not bring it out goes again. Then each still not heard is raised alone, as far as
// the 1.2 s allow; if that does not bring it out, it stays as it was.
void AccentAccompanimentTaps(Score& score, const std::vector<Row>& rows, const Timeline& timeline, SampleLevels& levels,
                             Listener& listener);

}  // namespace songs
