// Where each tick of a song falls as the game plays it: at its first tempo, and faster from each step point.
#pragma once

#include <vector>

namespace SW {

inline constexpr int kTicksPerQuarter = 480;

class SongTimeline {
public:
    // `tempos` in quarter notes a minute, one for the start and one after each of `stepTicks`; the last holds on.
    // Throws when there is none.
    SongTimeline(std::vector<int> stepTicks, std::vector<double> tempos);

    double Seconds(int tick) const;
    // The tempo that the game keeps from `tick` until the next step point, in seconds a tick: a note struck at `tick`
    // is held this long a tick of its written length.
    double SecondsPerTickAt(int tick) const;
    // The first tick at least `seconds` after `tick`.
    int TickAfter(int tick, double seconds) const;

private:
    double SecondsPerTick(std::size_t step) const;

    std::vector<int> _stepTicks;
    std::vector<double> _tempos;
};

}  // namespace SW
