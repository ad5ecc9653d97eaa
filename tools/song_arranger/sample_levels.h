// The instrument's samples as the game plays them: which file sounds a note, and how loud it is after its start.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "frame/sound_ids/fx_sound.h"
#include "platform/audio/note_end.h"

namespace songs {

// The sample in `folder` that the game plays for the note. Throws when there is none.
std::filesystem::path SampleFile(const std::filesystem::path& folder, int pitch, int velocity);

// Seconds in which a note of the instrument whose samples are in `folder` dies away once let go. Throws when the folder
// has none.
float ReleaseIn(const std::filesystem::path& folder);

// How loud a note of the song is at each moment after its start.
class SampleLevels {
public:
    // `folder` holds the instrument's samples, named as the game names them, and its release.
    explicit SampleLevels(std::filesystem::path folder) : _folder(std::move(folder)), _release(ReleaseIn(_folder)) {}

    // How a note of the instrument held `heldSeconds` ends.
    platform::NoteEnd EndAfter(double heldSeconds) const { return platform::NoteEnd::After(heldSeconds, _release); }

    // Mean power of the 50 ms from `seconds` after the start, of the note at the converter's volume for its velocity,
    // as it sounds when it ends at `end`.
    double Power(int pitch, int velocity, double seconds, const platform::NoteEnd& end = {});
    // How long the note sounds when it ends at `end`.
    double Seconds(int pitch, int velocity, const platform::NoteEnd& end = {});

private:
    struct Energy;
    const Energy& EnergyOf(int pitch, int velocity);

    struct Energy {
        // Of the samples before each, in mono.
        std::vector<double> sums;
        double rate = 0;
    };

    std::filesystem::path _folder;
    float _release;
    std::map<SW::FXSound, Energy> _energies;
};

}  // namespace songs
