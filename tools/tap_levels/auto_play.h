// Plays one song in auto-play on the headless host, records the mix and notes where each tap sounds in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/driver.h"
#include "tap_levels/chart_sound.h"

namespace tap_levels {

// Where a tap sounds in a recording, and whether a melody note starts with it.
struct Tap {
    long sample = 0;
    bool melody = false;
    // Of the chart.
    int tick = 0;
};

struct Recording {
    std::string song;
    // Mono, from -1 to 1.
    std::vector<float> mono;
    int sampleRate = 0;
    std::vector<Tap> taps;
    // Of the song's chart and samples, apart from the recording.
    ChartFigures chart;
    // Of the song table.
    int songCount = 0;
};

// A new player in `setup`'s data folder plays song `musicIndex` (from 1) through in the clear mode. Also writes the
// recording to `wav`. Throws when the song does not get played, or its first tap is not where it is expected.
Recording RecordSong(const playtest::Setup& setup, int musicIndex, const std::filesystem::path& wav);

}  // namespace tap_levels
