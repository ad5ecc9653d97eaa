// Decides where the tiles of a song fall: one for every eighth in which something starts.
#pragma once

#include <vector>

#include "play/chart_format/guitar_json_data.h"
#include "song_arranger/score.h"

namespace songs {

using SW::kTileTicks;

// One tile, or the two of a chord.
struct Row {
    int start = 0;
    int end = 0;
    // The pitch that the lanes follow.
    int pitch = 0;
    bool isChord = false;
    std::vector<int> lanes;

    bool IsLong() const { return end - start > kTileTicks; }
};

// A long melody note is held, and two melody notes at once are a chord of two tiles.
std::vector<Row> LayTiles(const Score& score);

// The two ticks at which the song speeds up: the four-bar phrases nearest to its thirds.
std::vector<int> StepTicks(const Score& score, const std::vector<Row>& rows);

}  // namespace songs
