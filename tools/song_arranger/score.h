// A song as abc2midi plays it, cleaned up: on the grid, without leading silence, and balanced.
#pragma once

#include <filesystem>
#include <vector>

#include "play/chart_format/song_timeline.h"

namespace songs {

using SW::kTicksPerQuarter;
using Timeline = SW::SongTimeline;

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
    // From its "% pedal: N" line: the accompaniment rings on under the pedal, which changes with each bass note and at
    // least every N eighths from the first downbeat. 0 is no pedal. With "% pedal: N all", so does the melody.
    int pedalEighths = 0;
    bool pedalHoldsMelody = false;
    // Both by start, then from the highest pitch down.
    std::vector<Note> melody;
    std::vector<Note> accompaniment;
};

// The first voice is the melody. Throws when the file is no usable song.
Score ReadScore(const std::filesystem::path& midiFile);

// Lengthens the notes that the score's pedal holds, each until the pedal changes or its key is struck again. The tiles
// are laid from the written lengths, before.
void HoldUnderThePedal(Score& score);

}  // namespace songs
