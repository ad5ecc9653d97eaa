// Makes every tap heard: a tile that starts without the melody starts with an accompaniment note brought forward.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "frame/sound_ids/fx_sound.h"
#include "song_arranger/listening.h"
#include "song_arranger/score.h"
#include "song_arranger/tiles.h"
#include "song_arranger/timeline.h"

namespace songs {

// The instrument's samples as the game plays them, for how loud a note of the song is at each moment after its start.
class SampleLevels {
public:
    // `folder` holds the instrument's samples, named as the game names them.
    explicit SampleLevels(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Mean power of the 50 ms from `seconds` after the start, of the note at the converter's volume for its velocity.
    double Power(int pitch, int velocity, double seconds);

private:
    struct Energy {
        // Of the samples before each, in mono.
        std::vector<double> sums;
        double rate = 0;
    };

    std::filesystem::path _folder;
    std::map<SW::FXSound, Energy> _energies;
};

// In each row that no melody note starts, the highest accompaniment note that starts with it is the one heard. It
// starts 6 dB under what still rings of the latest melody note, and no louder than keeps it, and the accompaniment
// with it, within 6 dB of the melody note written to sound while it rings, but at 0.05 at the least. Then the song is
// heard as the game plays it, and each such note that is heard as no new note is raised a decibel at a time until it
// is, as long as it stands more than 6 dB above the melody for no longer than 0.3 s.
void AccentAccompanimentTaps(Score& score, const std::vector<Row>& rows, const Timeline& timeline, SampleLevels& levels,
                             Listener& listener);

}  // namespace songs
