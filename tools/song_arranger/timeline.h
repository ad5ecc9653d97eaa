// Where each tick of a song falls as the game plays it: at its first tempo, and faster from each step point.
#pragma once

#include <vector>

#include "song_arranger/score.h"

namespace songs {

class Timeline {
public:
    // `tempos` in quarter notes a minute, one for the start and one after each of `stepTicks`; the last holds on.
    // Throws when there is none.
    Timeline(std::vector<int> stepTicks, std::vector<double> tempos);

    double Seconds(int tick) const;
    // The first tick at least `seconds` after `tick`.
    int TickAfter(int tick, double seconds) const;

private:
    double SecondsPerTick(std::size_t step) const;

    std::vector<int> _stepTicks;
    std::vector<double> _tempos;
};

}  // namespace songs
