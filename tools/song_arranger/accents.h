// Makes every tap heard: a tile that starts without the melody starts with an accompaniment note played out.
#pragma once

#include <vector>

#include "song_arranger/score.h"
#include "song_arranger/tiles.h"

namespace songs {

// Under a melody note that still rings, a soft harmony note adds nearly nothing to what is heard. In each row that
// no melody note starts, the highest accompaniment note that starts with it is played nearly as loud as the melody.
void AccentAccompanimentTaps(Score& score, const std::vector<Row>& rows);

}  // namespace songs
