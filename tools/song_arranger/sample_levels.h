// The instrument's samples as the game plays them: which file sounds a note, and how loud it is after its start.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "frame/sound_ids/fx_sound.h"

namespace songs {

// The sample in `folder` that the game plays for the note. Throws when there is none.
std::filesystem::path SampleFile(const std::filesystem::path& folder, int pitch, int velocity);

// How loud a note of the song is at each moment after its start.
class SampleLevels {
public:
    // `folder` holds the instrument's samples, named as the game names them.
    explicit SampleLevels(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Mean power of the 50 ms from `seconds` after the start, of the note at the converter's volume for its velocity.
    double Power(int pitch, int velocity, double seconds);
    // How long the note's sample lasts.
    double Seconds(int pitch, int velocity);

private:
    struct Energy;
    const Energy& EnergyOf(int pitch, int velocity);

    struct Energy {
        // Of the samples before each, in mono.
        std::vector<double> sums;
        double rate = 0;
    };

    std::filesystem::path _folder;
    std::map<SW::FXSound, Energy> _energies;
};

}  // namespace songs
