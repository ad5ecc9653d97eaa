/*
 * Converts between ticks and seconds for a song whose tempo changes at step points. The
 * constructor sorts the steps, and both the walk in Seconds and the binary search in
 * SecondsPerTickAt rely on that order. TickAfter inverts Seconds by searching near an estimate.
 */
#include "play/chart_format/song_timeline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace SW {

SongTimeline::SongTimeline(std::vector<int> stepTicks, std::vector<double> tempos)
    : _stepTicks(std::move(stepTicks)), _tempos(std::move(tempos)) {
    // Written as a negated comparison so that NaN is refused too.
    if (_tempos.empty() || std::ranges::any_of(_tempos, [](double tempo) { return !(tempo > 0); }))
        throw std::invalid_argument("a song needs tempos above 0");
    std::ranges::sort(_stepTicks);
}

double SongTimeline::SecondsPerTick(std::size_t step) const {
    // Steps beyond the last tempo keep that tempo. At 120 a tick lasts 60 / (120 * 480), about
    // 0.00104 seconds.
    return 60 / (_tempos[std::min(step, _tempos.size() - 1)] * kTicksPerQuarter);
}

double SongTimeline::Seconds(int tick) const {
    double seconds = 0;
    int from = 0;
    std::size_t step = 0;
    // With a step at 960 and tempos 120 and 240, tick 1440 falls at 1 + 0.25 = 1.25 seconds. Two
    // steps on one tick add no time between them but still advance the tempo twice.
    for (; step < _stepTicks.size() && _stepTicks[step] < tick; ++step) {
        seconds += (_stepTicks[step] - from) * SecondsPerTick(step);
        from = _stepTicks[step];
    }
    return seconds + (tick - from) * SecondsPerTick(step);
}

double SongTimeline::SecondsPerTickAt(int tick) const {
    // upper_bound also counts a step lying exactly on the tick, so a note struck there gets the
    // new tempo.
    return SecondsPerTick(static_cast<std::size_t>(std::ranges::upper_bound(_stepTicks, tick) - _stepTicks.begin()));
}

// With that same step and tempos, 0.75 seconds after tick 480 gives a first guess of 1920, which
// walks back to 1440. The last loop makes up for a guess that rounding left too low.
int SongTimeline::TickAfter(int tick, double seconds) const {
    const double until = Seconds(tick) + seconds;
    // At the fastest tempo the most ticks pass, so the search starts beyond the tick and walks back.
    int after = tick + static_cast<int>(std::ceil(seconds * std::ranges::max(_tempos) * kTicksPerQuarter / 60));
    while (after > tick && Seconds(after - 1) >= until) --after;
    while (Seconds(after) < until) ++after;
    return after;
}

}  // namespace SW
