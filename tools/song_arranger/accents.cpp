#include "song_arranger/accents.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "base/decibels.h"
#include "frame/sound_ids/instrument_samples.h"
#include "song_arranger/velocities.h"

namespace songs {
namespace {

// Any softer, and a fill note is lost among the notes that still sound, whatever a detector makes of it.
constexpr double kSoftestVolume = 0.15;
// A fill note is raised by this much at a time while it is not heard...
constexpr double kRaiseDb = 1;
// ...but never stands more than this above the melody note sounding for longer than kLongestAboveSeconds.
constexpr double kOverMelodyDb = 6;
constexpr double kLongestAboveSeconds = 0.3;
// A fill note heard no other way, raised alone or with its octave, may stand so for longer, as long as the song's fill
// notes together do so for no longer than this, or than they do at their balance where that is longer already.
constexpr double kSongAboveSeconds = 0.3;
constexpr int kStepTicks = 20;
constexpr int kOctave = 12;

// The latest melody note that is written to sound at `tick`.
const Note* SungAt(const Score& score, int tick) {
    const Note* sung = nullptr;
    for (const Note& note : score.melody) {
        if (note.start <= tick && note.end > tick && (!sung || note.start > sung->start)) sung = &note;
    }
    return sung;
}

// The note that makes a tap heard, the velocity it is first voiced at, and the same note an octave above, where it
// takes that for the low note to be heard. Both are places in the accompaniment, which grows as octaves are added.
struct Fill {
    std::size_t note = 0;
    int firstVelocity = 0;
    std::optional<std::size_t> octave;
};

// In each row that no melody note starts, the highest accompaniment note that starts with it.
std::vector<Fill> FillsOf(const Score& score, const std::vector<Row>& rows) {
    std::vector<Fill> fills;
    for (const Row& row : rows) {
        const auto starts = [&](const Note& note) { return note.start == row.start; };
        if (std::ranges::any_of(score.melody, starts)) continue;
        std::optional<std::size_t> highest;
        for (std::size_t i = 0; i < score.accompaniment.size(); ++i) {
            const Note& note = score.accompaniment[i];
            if (starts(note) && (!highest || note.pitch > score.accompaniment[*highest].pitch)) highest = i;
        }
        if (highest) fills.push_back({*highest, score.accompaniment[*highest].velocity, std::nullopt});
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

// A fill note against the melody over the time that it sounds, let go at its written end.
class Balance {
public:
    Balance(const Score& score, const Timeline& timeline, SampleLevels& levels)
        : _score(score), _timeline(timeline), _levels(levels) {}

    // The velocity of the note as written, or softer where that would stand more than kOverMelodyDb above the melody
    // note sounding, but no softer than kSoftestVolume.
    int AtBalance(const Note& note) const {
        const double written = VolumeOf(note.velocity);
        double volume = written;
        ForEachMelodyTick(note, [&](int tick, double melody) {
            const double unit = _levels.Power(note.pitch, kLoudestVelocity, Since(note, tick), EndOf(note));
            volume = std::min(volume, VolumeOf(kLoudestVelocity) * std::sqrt(melody / std::max(unit, 1e-20)));
        });
        if (volume >= written) return note.velocity;
        return VelocityFor(std::max(volume, kSoftestVolume));
    }

    // How long the note at `velocity` stands more than kOverMelodyDb above the melody note sounding.
    double SecondsAbove(const Note& note, int velocity) const {
        double seconds = 0;
        ForEachMelodyTick(note, [&](int tick, double melody) {
            if (_levels.Power(note.pitch, velocity, Since(note, tick), EndOf(note)) > melody)
                seconds += StepSeconds(tick);
        });
        return seconds;
    }

    // How long some fill note of the song, or its octave, stands more than kOverMelodyDb above the melody note
    // sounding.
    double SongSecondsAbove(const std::vector<Fill>& fills) const {
        std::set<int> above;
        for (const Fill& fill : fills) {
            for (const std::optional<std::size_t> place : {std::optional(fill.note), fill.octave}) {
                if (!place) continue;
                const Note& note = _score.accompaniment[*place];
                ForEachMelodyTick(note, [&](int tick, double melody) {
                    if (PowerOf(note, tick) > melody) above.insert(tick);
                });
            }
        }
        double seconds = 0;
        for (const int tick : above) seconds += StepSeconds(tick);
        return seconds;
    }

private:
    double Since(const Note& note, int tick) const { return _timeline.Seconds(tick) - _timeline.Seconds(note.start); }
    double StepSeconds(int tick) const { return _timeline.Seconds(tick + kStepTicks) - _timeline.Seconds(tick); }
    // As the game lets the note go at its written end.
    platform::NoteEnd EndOf(const Note& note) const {
        return _levels.EndAfter((note.end - note.start) * _timeline.SecondsPerTickAt(note.start));
    }
    double PowerOf(const Note& note, int tick) const {
        return _levels.Power(note.pitch, note.velocity, Since(note, tick), EndOf(note));
    }

    // Calls `visit(tick, power)` at each step while the note rings and a melody note is written to sound, with that
    // melody note's power raised by kOverMelodyDb.
    template <class Visit>
    void ForEachMelodyTick(const Note& note, Visit visit) const {
        const double over = base::PowerOfDecibels(kOverMelodyDb);
        const int until = _timeline.TickAfter(note.start, _levels.Seconds(note.pitch, note.velocity, EndOf(note)));
        for (int tick = note.start; tick < until; tick += kStepTicks) {
            if (const Note* sung = SungAt(_score, tick)) visit(tick, over * PowerOf(*sung, tick));
        }
    }

    const Score& _score;
    const Timeline& _timeline;
    SampleLevels& _levels;
};

// The passes that voice the fill notes of one song, in the order they run.
class Voicing {
public:
    Voicing(Score& score, const std::vector<Row>& rows, const Timeline& timeline, SampleLevels& levels,
            Listener& listener)
        : _score(score), _balance(score, timeline, levels), _listener(listener), _fills(FillsOf(score, rows)) {}

    // Each fill note at the arrangement's own balance, softer only to keep the melody on top.
    void VoiceAtBalance() {
        for (Fill& fill : _fills) NoteOf(fill).velocity = fill.firstVelocity = _balance.AtBalance(NoteOf(fill));
        _songAllowance = std::max(kSongAboveSeconds, _balance.SongSecondsAbove(_fills));
    }

    // Those not heard, all together a decibel at a time, each as long as it stands above the melody only briefly.
    void RaiseTogether() {
        std::vector<int> unheard = _listener.RoughlyUnheard(_score, AllTicks());
        while (!unheard.empty()) {
            std::vector<int> raised;
            for (const Fill& fill : _fills) {
                Note& note = NoteOf(fill);
                if (note.velocity >= kLoudestVelocity || !std::ranges::binary_search(unheard, note.start)) continue;
                const int was = std::exchange(note.velocity, LouderBy(note.velocity, kRaiseDb));
                if (_balance.SecondsAbove(note, note.velocity) > kLongestAboveSeconds || OverSongsAllowance()) {
                    note.velocity = was;
                } else {
                    raised.push_back(note.start);
                }
            }
            // Only a note just raised can have come to be heard. One that its neighbour's raise hid, or that is heard
            // only where the frames fall one way, is found by the passes after this.
            unheard = raised.empty() ? raised : _listener.RoughlyUnheard(_score, raised);
        }
    }

    // A low note often speaks only with its octave: each still not heard is doubled an octave above, the two from the
    // note's first velocity and raised together as far as the song allows. An octave that does not bring it out goes.
    void DoubleWithOctaves() {
        const std::vector<int> unheard = Unheard(AllTicks());
        for (Fill& fill : _fills) {
            const Note& note = NoteOf(fill);
            const int above = note.pitch + kOctave;
            if (!std::ranges::binary_search(unheard, note.start) || SW::VelocityBandsOf(above).empty() ||
                Overlaps(_score, note, above)) {
                continue;
            }
            const int was = note.velocity;
            Note octave = note;
            octave.pitch = above;
            _score.accompaniment.push_back(octave);
            fill.octave = _score.accompaniment.size() - 1;
            SetVelocity(fill, fill.firstVelocity);
            if (RaiseUntilHeard(fill)) continue;
            _score.accompaniment.pop_back();
            fill.octave.reset();
            NoteOf(fill).velocity = was;
        }
    }

    // Then each still not heard, alone, as far as the song allows; one that this does not bring out stays as it was.
    void RaiseEachAlone() {
        const std::vector<int> unheard = Unheard(AllTicks());
        for (const Fill& fill : _fills) {
            if (!std::ranges::binary_search(unheard, NoteOf(fill).start)) continue;
            const int was = NoteOf(fill).velocity;
            if (!RaiseUntilHeard(fill)) SetVelocity(fill, was);
        }
    }

private:
    Note& NoteOf(const Fill& fill) { return _score.accompaniment[fill.note]; }

    void SetVelocity(const Fill& fill, int velocity) {
        NoteOf(fill).velocity = velocity;
        if (fill.octave) _score.accompaniment[*fill.octave].velocity = velocity;
    }

    bool OverSongsAllowance() const { return _balance.SongSecondsAbove(_fills) > _songAllowance; }

    // The starts of the fill notes, in order.
    std::vector<int> AllTicks() {
        std::vector<int> ticks;
        for (const Fill& fill : _fills) ticks.push_back(NoteOf(fill).start);
        return ticks;
    }

    // Those of `ticks`, in order, whose fill notes are not heard.
    std::vector<int> Unheard(const std::vector<int>& ticks) {
        return ticks.empty() ? ticks : _listener.Unheard(_score, ticks);
    }

    // The fill note, with its octave if it has one, at the softest of the velocities a decibel apart from where it
    // stands up that brings it out, as long as the song allows. The rungs that the song allows lie below the first that
    // it does not, and a note heard at one rung is heard at the louder ones, so the rung is searched for by halves with
    // the frames at one place, and then confirmed wherever they fall, a rung higher at a time.
    bool RaiseUntilHeard(const Fill& fill) {
        std::vector<int> rungs;
        for (int velocity = NoteOf(fill).velocity;; velocity = LouderBy(velocity, kRaiseDb)) {
            SetVelocity(fill, velocity);
            if (OverSongsAllowance()) break;
            rungs.push_back(velocity);
            if (velocity >= kLoudestVelocity) break;
        }
        const auto roughlyHeardAt = [&](int velocity) {
            SetVelocity(fill, velocity);
            return _listener.RoughlyUnheard(_score, {NoteOf(fill).start}).empty();
        };
        if (rungs.empty() || !roughlyHeardAt(rungs.back())) return false;
        std::size_t softest = 0;
        for (std::size_t loudest = rungs.size() - 1; softest < loudest;) {
            const std::size_t middle = (softest + loudest) / 2;
            if (roughlyHeardAt(rungs[middle])) {
                loudest = middle;
            } else {
                softest = middle + 1;
            }
        }
        for (; softest < rungs.size(); ++softest) {
            SetVelocity(fill, rungs[softest]);
            if (_listener.Unheard(_score, {NoteOf(fill).start}).empty()) return true;
        }
        return false;
    }

    Score& _score;
    Balance _balance;
    Listener& _listener;
    std::vector<Fill> _fills;
    double _songAllowance = kSongAboveSeconds;
};

}  // namespace

void AccentAccompanimentTaps(Score& score, const std::vector<Row>& rows, const Timeline& timeline, SampleLevels& levels,
                             Listener& listener) {
    Voicing voicing(score, rows, timeline, levels, listener);
    voicing.VoiceAtBalance();
    listener.Remember(score);
    voicing.RaiseTogether();
    listener.Remember(score);
    voicing.DoubleWithOctaves();
    listener.Remember(score);
    voicing.RaiseEachAlone();
}

}  // namespace songs
