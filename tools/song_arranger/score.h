// A song as abc2midi plays it, cleaned up: on the grid, without leading silence, and balanced.
#pragma once

#include <filesystem>
#include <vector>

namespace songs {

inline constexpr int kTicksPerQuarter = 480;

// The voices' velocities. The converter plays them at volumes 1, 0.55, 0.56 and 0.32, the last three from the softest
// recordings.
inline constexpr int kMelodyVelocity = 120;
inline constexpr int kInnerVoiceVelocity = 55;
inline constexpr int kBassVelocity = 56;
inline constexpr int kHarmonyVelocity = 32;

struct Note {
    int start = 0;
    int end = 0;
    int pitch = 0;
    int velocity = 0;
    int channel = 0;
};

struct Score {
    int microsecondsPerQuarter = 0;
    // The General MIDI instrument of the preview.
    int program = 0;
    int barTicks = 0;
    // Where the first full bar begins.
    int firstDownbeat = 0;
    // From the song's "% tiles: hold=N" line: melody notes of at least N eighths are held. 0 is never.
    int holdEighths = 0;
    // Both by start, then from the highest pitch down.
    std::vector<Note> melody;
    std::vector<Note> accompaniment;
};

// The first voice is the melody. Throws when the file is no usable song.
Score ReadScore(const std::filesystem::path& midiFile);

}  // namespace songs
