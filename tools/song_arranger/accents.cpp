#include "song_arranger/accents.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "frame/sound_ids/instrument_samples.h"
#include "song_arranger/velocities.h"

namespace songs {
namespace {

// Any softer, and a tap's note would go unheard but in a quiet room, even under a melody note that has faded.
constexpr double kSoftestVolume = 0.05;
// A fill note starts this far under what rings of the melody...
constexpr double kUnderRingingDb = 6;
// ...and is raised by this much at a time while it is not heard...
constexpr double kRaiseDb = 1;
// ...but never stands more than this above the melody note sounding for longer than kLongestAboveSeconds.
constexpr double kOverMelodyDb = 6;
constexpr double kLongestAboveSeconds = 0.3;
// A fill note heard no other way may stand above it for longer, as long as the song's fill notes together do so for no
// longer than this.
constexpr double kSongAboveSeconds = 1.2;
constexpr int kStepTicks = 20;
constexpr int kOctave = 12;

double Decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-20));
}

bool StartsAt(const Note& note, int tick) {
    return note.start == tick;
}

// The latest melody note that is written to sound at `tick`.
const Note* SungAt(const Score& score, int tick) {
    const Note* sung = nullptr;
    for (const Note& note : score.melody) {
        if (note.start <= tick && note.end > tick && (!sung || note.start > sung->start)) sung = &note;
    }
    return sung;
}

// The note that makes a tap heard, the melody note that rings into its tap, the velocity it is first voiced at, and the
// same note an octave above, where it takes that for the low note to be heard.
struct Fill {
    Note* note = nullptr;
    const Note* rings = nullptr;
    int firstVelocity = 0;
    Note* octave = nullptr;
};

std::vector<Fill> FillsOf(Score& score, const std::vector<Row>& rows) {
    std::vector<Fill> fills;
    for (const Row& row : rows) {
        if (std::ranges::any_of(score.melody, [&](const Note& note) { return StartsAt(note, row.start); })) continue;
        Fill fill;
        for (Note& note : score.accompaniment) {
            if (StartsAt(note, row.start) && (!fill.note || note.pitch > fill.note->pitch)) fill.note = &note;
        }
        // The melody is sorted by start, its highest note first.
        for (const Note& note : score.melody) {
            if (note.start < row.start && (!fill.rings || note.start > fill.rings->start)) fill.rings = &note;
        }
        if (fill.note && fill.rings) fills.push_back(fill);
    }
    return fills;
}

// Whether the score holds a note of `pitch` that overlaps `note`, which a note of that pitch beside it would cut short.
bool Overlaps(const Score& score, const Note& note, int pitch) {
    for (const std::vector<Note>* voice : {&score.melody, &score.accompaniment}) {
        if (std::ranges::any_of(*voice, [&](const Note& other) {
                return other.pitch == pitch && other.start < note.end && other.end > note.start;
            })) {
            return true;
        }
    }
    return false;
}

// A fill note against the melody over the time that it rings.
class Balance {
public:
    Balance(const Score& score, const Timeline& timeline, SampleLevels& levels)
        : _score(score), _timeline(timeline), _levels(levels) {}

    // The velocity at which the fill starts.
    int FirstVelocity(const Fill& fill) const {
        const Note& note = *fill.note;
        const double writtenDb = Decibels(std::pow(VolumeOf(note.velocity) / VolumeOf(kLoudestVelocity), 2));
        const double fullDb = Decibels(_levels.Power(note.pitch, kLoudestVelocity, 0));
        double gainDb = Decibels(PowerOf(*fill.rings, note.start)) - fullDb - kUnderRingingDb;
        ForEachMelodyTick(note, [&](int tick, double melody) {
            double rest = 0;
            for (const Note& other : _score.accompaniment) {
                if (&other != &note && other.start <= tick && Since(other, tick) < RingingSeconds(other))
                    rest += PowerOf(other, tick);
            }
            const double unit = _levels.Power(note.pitch, kLoudestVelocity, Since(note, tick));
            const double aloneDb = Decibels(melody / unit);
            // Up to its written level the note may go whatever the rest of the accompaniment does; above it, the two
            // together stay within reach of the melody.
            const double withRestDb = rest < melody ? Decibels((melody - rest) / unit) : writtenDb;
            gainDb = std::min({gainDb, aloneDb, std::max(withRestDb, writtenDb)});
        });
        return VelocityFor(std::max(VolumeOf(kLoudestVelocity) * std::pow(10, gainDb / 20), kSoftestVolume));
    }

    // How long the fill note at `velocity` stands more than kOverMelodyDb above the melody note sounding.
    double SecondsAbove(const Note& note, int velocity) const {
        double seconds = 0;
        ForEachMelodyTick(note, [&](int tick, double melody) {
            if (_levels.Power(note.pitch, velocity, Since(note, tick)) > melody)
                seconds += _timeline.Seconds(tick + kStepTicks) - _timeline.Seconds(tick);
        });
        return seconds;
    }

    // How long some fill note of the song stands more than kOverMelodyDb above the melody note sounding.
    double SongSecondsAbove(const std::vector<Fill>& fills) const {
        std::set<int> above;
        for (const Fill& fill : fills) {
            for (const Note* note : {fill.note, fill.octave}) {
                if (!note) continue;
                ForEachMelodyTick(*note, [&](int tick, double melody) {
                    if (PowerOf(*note, tick) > melody) above.insert(tick);
                });
            }
        }
        double seconds = 0;
        for (const int tick : above) seconds += _timeline.Seconds(tick + kStepTicks) - _timeline.Seconds(tick);
        return seconds;
    }

private:
    double Since(const Note& note, int tick) const { return _timeline.Seconds(tick) - _timeline.Seconds(note.start); }
    double PowerOf(const Note& note, int tick) const {
        return _levels.Power(note.pitch, note.velocity, Since(note, tick));
    }
    double RingingSeconds(const Note& note) const { return _levels.Seconds(note.pitch, note.velocity); }

    // Calls `visit(tick, power)` at each step while the fill note rings and a melody note is written to sound, with
    // that melody note's power raised by kOverMelodyDb.
    template <class Visit>
    void ForEachMelodyTick(const Note& note, Visit visit) const {
        const double over = std::pow(10, kOverMelodyDb / 10);
        const int until = _timeline.TickAfter(note.start, RingingSeconds(note));
        for (int tick = note.start; tick < until; tick += kStepTicks) {
            if (const Note* sung = SungAt(_score, tick)) visit(tick, over * PowerOf(*sung, tick));
        }
    }

    const Score& _score;
    const Timeline& _timeline;
    SampleLevels& _levels;
};

}  // namespace

void AccentAccompanimentTaps(Score& score, const std::vector<Row>& rows, const Timeline& timeline, SampleLevels& levels,
                             Listener& listener) {
    const Balance balance(score, timeline, levels);
    // Room for an octave above each fill note, so that adding one moves no note that a fill points to.
    score.accompaniment.reserve(score.accompaniment.size() + rows.size());
    std::vector<Fill> fills = FillsOf(score, rows);
    for (Fill& fill : fills) fill.note->velocity = fill.firstVelocity = balance.FirstVelocity(fill);
    std::vector<int> ticks;
    for (const Fill& fill : fills) ticks.push_back(fill.note->start);
    const auto isUnheard = [&](const std::vector<int>& unheard, const Note& note) {
        return std::ranges::binary_search(unheard, note.start);
    };
    // A fill note, with its octave if it has one, a decibel at a time until it is heard, as far as the song allows.
    const auto raiseUntilHeard = [&](const Fill& fill) {
        Note& note = *fill.note;
        while (balance.SongSecondsAbove(fills) <= kSongAboveSeconds) {
            if (listener.Unheard(score, {note.start}).empty()) return true;
            if (note.velocity >= kLoudestVelocity) return false;
            note.velocity = LouderBy(note.velocity, kRaiseDb);
            if (fill.octave) fill.octave->velocity = note.velocity;
        }
        return false;
    };
    // All together, a decibel at a time, each as long as it stands above the melody briefly.
    for (bool raised = true; raised;) {
        raised = false;
        const std::vector<int> unheard = listener.Unheard(score, ticks);
        for (const Fill& fill : fills) {
            Note& note = *fill.note;
            if (note.velocity >= kLoudestVelocity || !isUnheard(unheard, note)) continue;
            const int was = std::exchange(note.velocity, LouderBy(note.velocity, kRaiseDb));
            if (balance.SecondsAbove(note, note.velocity) > kLongestAboveSeconds ||
                balance.SongSecondsAbove(fills) > kSongAboveSeconds) {
                note.velocity = was;
            } else {
                raised = true;
            }
        }
    }
    // A low note often speaks only with its octave: each still not heard is doubled an octave above, the two from the
    // note's first velocity and raised together as far as the song allows. An octave that does not bring it out goes.
    std::vector<int> unheard = listener.Unheard(score, ticks);
    for (Fill& fill : fills) {
        Note& note = *fill.note;
        const int above = note.pitch + kOctave;
        if (!isUnheard(unheard, note) || SW::VelocityBandsOf(above).empty() || Overlaps(score, note, above)) continue;
        const int was = note.velocity;
        note.velocity = fill.firstVelocity;
        Note octave = note;
        octave.pitch = above;
        fill.octave = &score.accompaniment.emplace_back(octave);
        if (raiseUntilHeard(fill)) continue;
        score.accompaniment.pop_back();
        fill.octave = nullptr;
        note.velocity = was;
    }
    // Then each that is still not heard, alone, for as long as the song allows; one that it does not bring out stays
    // as it was.
    unheard = listener.Unheard(score, ticks);
    for (const Fill& fill : fills) {
        Note& note = *fill.note;
        if (!isUnheard(unheard, note)) continue;
        const int was = note.velocity;
        if (raiseUntilHeard(fill)) continue;
        note.velocity = was;
        if (fill.octave) fill.octave->velocity = was;
    }
}

}  // namespace songs
