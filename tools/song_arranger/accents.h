// Makes every tap heard: a tile that starts without the melody starts with an accompaniment note brought forward.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "song_arranger/score.h"
#include "song_arranger/tiles.h"

namespace songs {

// The instrument's samples as the game plays them, for how loud a note of the song is at each moment after its start.
class SampleLevels {
public:
    // `folder` holds the instrument's samples, named as the game names them.
    explicit SampleLevels(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Decibels of the 50 ms from `seconds` after the start, of the note at the converter's volume for its velocity.
    double Level(int pitch, int velocity, double seconds);

private:
    struct Energy {
        // Of the samples before each, in mono.
        std::vector<double> sums;
        double rate = 0;
    };

    std::filesystem::path _folder;
    std::map<std::filesystem::path, Energy> _energies;
};

// In each row that no melody note starts, the highest accompaniment note that starts with it is played out: 6 dB
// above what still rings of the latest melody note, so that it is heard as a new note, but never, over its first
// 1.5 s, more than 6 dB above the melody note written to sound then, and never softer than the accompaniment.
void AccentAccompanimentTaps(Score& score, const std::vector<Row>& rows, SampleLevels& levels);

}  // namespace songs
