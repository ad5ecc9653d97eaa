/*
 * Works out from a chart and its samples alone, without playing them, how well the melody stands
 * out and how long its notes last. StrikesOf lays the sounds of all tiles out in seconds and gives
 * each a voice. Envelopes turns each sample into power over time, loaded on first use and kept.
 * MeasureChart sends the strikes through the burial and blur sweeps, which walk the song in steps
 * of kStepSeconds, and the chart entries through the measures of long notes. Loudness is kept as
 * power, so that sounds can be added, and becomes decibels only where two levels are compared.
 */
#include "tap_levels/chart_sound.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "base/decibels.h"
#include "base/files.h"
#include "engine/resources.h"
#include "frame/sound_ids/instrument_release.h"
#include "frame/sound_ids/instrument_samples.h"
#include "platform/audio/sound_file.h"
#include "play/chart_format/song_timeline.h"

namespace tap_levels {
namespace {

using base::Decibels;

// The stretch over which a level is averaged, at a note's attack, at its end and for the early
// fall.
constexpr double kWindowSeconds = 0.05;
// The early fall compares the first 0.05 seconds of a sample with those from 0.15 to 0.2.
constexpr double kFallFromSeconds = 0.15;
// Longer than any sample rings.
constexpr double kLongestRingSeconds = 12;

// The clear mode steps up its tempo at each step point.
SW::SongTimeline TimelineOf(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps) {
    std::vector<int> stepTicks;
    for (const SW::GuitarNoteInfo& entry : entries) {
        if (entry.NoteType == SWUtility::NoteType::Event) stepTicks.push_back(entry.StartTick);
    }
    return {std::move(stepTicks), {bpmSteps.begin(), bpmSteps.end()}};
}

int PitchOf(SW::FXSound sound) {
    // A sound that is no instrument sample gets 0, so it loses to any real pitch when MarkFills
    // looks for the highest.
    const auto sample = SW::DescribeSample(sound);
    return sample ? sample->pitch : 0;
}

bool IsMelody(const SW::GuitarSoundInfo& sound) {
    // The volume alone decides: the chart's sounds are told apart by nothing else here.
    return sound.Volume >= kMelodyVolume;
}

// In each row of tiles that no melody note starts, the highest note that starts with it.
void MarkFills(std::vector<Strike>& strikes, const std::vector<std::size_t>& rowStarts) {
    // `rowStarts` holds indexes into `strikes`, so the strikes must still lie row by row, each row
    // sorted by time. A row runs up to the start of the next, the last one to the end. A row
    // without sounds is empty and marks nothing.
    for (std::size_t row = 0; row < rowStarts.size(); ++row) {
        const auto first = strikes.begin() + static_cast<long>(rowStarts[row]);
        const auto last =
            row + 1 < rowStarts.size() ? strikes.begin() + static_cast<long>(rowStarts[row + 1]) : strikes.end();
        std::vector<Strike*> starting;
        for (auto strike = first; strike != last; ++strike) {
            // Comparing doubles exactly works here: the tiles of a row share one tick, so sounds
            // with the same offset go through the same arithmetic to the same value.
            if (strike->seconds == first->seconds) starting.push_back(&*strike);
        }
        if (std::ranges::any_of(starting, [](const Strike* strike) { return strike->voice == Voice::Melody; }))
            continue;
        const auto top =
            std::ranges::max_element(starting, {}, [](const Strike* strike) { return PitchOf(strike->sound); });
        // The other notes of the row stay accompaniment. Of two equally high, the first is the
        // fill.
        if (top != starting.end()) (*top)->voice = Voice::Fill;
    }
}

}  // namespace

std::vector<Strike> StrikesOf(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps,
                              float releaseSeconds) {
    const SW::SongTimeline timeline = TimelineOf(entries, bpmSteps);
    std::vector<Strike> strikes;
    std::vector<std::size_t> rowStarts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].IsTile()) continue;
        // Neighbouring tiles on the same tick form one row, so the two tiles of a chord must
        // follow each other in the chart. An entry of another kind between them would begin a new
        // row. The index stored is that of the row's first strike, not of its entry.
        if (i == 0 || entries[i - 1].StartTick != entries[i].StartTick || !entries[i - 1].IsTile())
            rowStarts.push_back(strikes.size());
        // The game times a tile's samples at the tempo at which the tile is struck.
        const double tile = timeline.Seconds(entries[i].StartTick);
        // One rate serves the whole tile, even where the tempo steps up before its last sound. For
        // a tile at 10 seconds and 0.001 seconds a tick, a sound from tick 240 to 480 runs from
        // 10.24 to 10.48.
        const double secondsPerTick = timeline.SecondsPerTickAt(entries[i].StartTick);
        for (const SW::GuitarSoundInfo& sound : entries[i].SoundInfoList) {
            const auto end = platform::NoteEnd::After(sound.Length() * secondsPerTick, releaseSeconds);
            strikes.push_back({tile + sound.StartTick * secondsPerTick, tile + sound.EndTick * secondsPerTick, end,
                               sound.Sound, sound.Volume, IsMelody(sound) ? Voice::Melody : Voice::Accompaniment});
        }
    }
    // A row's notes that start within it come after the ones that start with it.
    for (std::size_t row = 0; row < rowStarts.size(); ++row) {
        const auto first = strikes.begin() + static_cast<long>(rowStarts[row]);
        const auto last =
            row + 1 < rowStarts.size() ? strikes.begin() + static_cast<long>(rowStarts[row + 1]) : strikes.end();
        std::stable_sort(first, last, [](const Strike& a, const Strike& b) { return a.seconds < b.seconds; });
    }
    // Must come before the sort below, which mixes the rows, as a late note of one may sound after
    // the start of the next, and leaves `rowStarts` meaningless.
    MarkFills(strikes, rowStarts);
    // The sweeps rely on this order: they stop at the first strike that is later than their
    // moment.
    std::ranges::stable_sort(strikes, {}, &Strike::seconds);
    return strikes;
}

Envelopes::Envelopes(std::string instrument) : _instrument(std::move(instrument)) {
    const std::string path = fmt::format("Sound/Midi/{}/{}", _instrument, SW::kReleaseFileName);
    // FindFile takes the path without its extension and the extensions to try, so the name is cut
    // at its last dot. Without a readable release file, _releaseSeconds keeps its default.
    const auto file = engine::Global<engine::Resources>().FindFile(path.substr(0, path.rfind('.')), {".json"});
    const auto text = file ? base::ReadFile(*file) : std::nullopt;
    if (const auto release = text ? SW::ReadRelease(*text) : std::nullopt)
        _releaseSeconds = static_cast<float>(*release);
}

const std::vector<double>& Envelopes::Of(SW::FXSound sound) {
    // A sample is read from disk once for each Envelopes, however many strikes use it. Failures
    // throw and are not kept.
    if (const auto found = _envelopes.find(sound); found != _envelopes.end()) return found->second;
    const auto sample = SW::DescribeSample(sound);
    if (!sample) throw std::runtime_error(fmt::format("sound {} is no instrument sample", static_cast<int>(sound)));
    const std::string path = fmt::format("Sound/Midi/{}/{}", _instrument, SW::SampleFileName(*sample));
    const auto file = engine::Global<engine::Resources>().FindFile(path, {".wav"});
    const auto pcm = file ? platform::ReadSoundFile(*file) : std::nullopt;
    if (!pcm) throw std::runtime_error(path + " is missing");
    const auto step = static_cast<std::size_t>(std::lround(kStepSeconds * pcm->sampleRate));
    const auto frames = pcm->samples.size() / pcm->channels;
    std::vector<double> envelope;
    // Each value is the mean square of one step of the sample. A remainder shorter than a step at
    // the end is dropped.
    for (std::size_t from = 0; from + step <= frames; from += step) {
        double power = 0;
        for (std::size_t frame = from; frame < from + step; ++frame) {
            double mono = 0;
            for (int channel = 0; channel < pcm->channels; ++channel)
                mono += pcm->samples[frame * pcm->channels + channel] / 32768.0;
            // The channels are averaged before squaring, so parts that cancel out between them do
            // not count.
            mono /= pcm->channels;
            power += mono * mono;
        }
        envelope.push_back(power / static_cast<double>(step));
    }
    return _envelopes.emplace(sound, std::move(envelope)).first->second;
}

double Envelopes::PowerAt(const Strike& strike, double seconds) {
    // Silent before the strike and, below, past the last step of the sample.
    if (seconds < strike.seconds) return 0;
    const std::vector<double>& envelope = Of(strike.sound);
    const double intoSound = seconds - strike.seconds;
    const auto step = static_cast<std::size_t>(intoSound / kStepSeconds);
    // The envelope holds power, so the gain is applied squared: a volume of 0.5 leaves a quarter
    // of it.
    const double gain = strike.volume * strike.end.Gain(intoSound);
    return step < envelope.size() ? envelope[step] * gain * gain : 0;
}

// The level of the bare sample, without a strike's volume or release. Both bounds are rounded to
// whole steps and cut to the sample's length, so a window wholly past its end is empty and gives
// 0.
double Envelopes::MeanPower(SW::FXSound sound, double from, double to) {
    const std::vector<double>& envelope = Of(sound);
    const auto first = std::min(envelope.size(), static_cast<std::size_t>(std::lround(from / kStepSeconds)));
    const auto last = std::clamp(static_cast<std::size_t>(std::lround(to / kStepSeconds)), first, envelope.size());
    if (first == last) return 0;
    return std::reduce(envelope.begin() + static_cast<long>(first), envelope.begin() + static_cast<long>(last)) /
           static_cast<double>(last - first);
}

namespace {

void MeasureBurial(const std::vector<Strike>& strikes, Envelopes& envelopes, ChartFigures& figures) {
    // As a ratio of powers, so that the sweep can compare without taking a logarithm at each step.
    const double buried = base::PowerOfDecibels(kBuriedDb);
    std::vector<const Strike*> melody;
    for (const Strike& strike : strikes) {
        if (strike.voice == Voice::Melody) melody.push_back(&strike);
    }
    if (melody.empty()) return;
    // Both cursors only move forward, since the strikes are sorted and `t` grows. Strikes before
    // `oldest` have rung out, melody notes before `nextMelody` have been struck.
    std::size_t oldest = 0;
    std::size_t nextMelody = 0;
    for (double t = melody.front()->seconds; t < melody.back()->endSeconds; t += Envelopes::kStepSeconds) {
        while (nextMelody < melody.size() && melody[nextMelody]->seconds <= t) ++nextMelody;
        // The latest melody note that is still written to sound.
        const Strike* tune = nullptr;
        // Walks back from the last melody note struck. With one note written from 0 to 4 seconds
        // and another from 1 to 2, the second is the tune at 1.5 and the first again at 3. The
        // walk gives up at notes struck longer ago than any sample rings.
        for (std::size_t i = nextMelody; i-- > 0 && !tune;) {
            if (melody[i]->endSeconds > t) tune = melody[i];
            if (t - melody[i]->seconds > kLongestRingSeconds) break;
        }
        // Rests in the melody count neither way, as there is nothing to bury.
        if (!tune) continue;
        const double tunePower = envelopes.PowerAt(*tune, t);
        while (oldest < strikes.size() && strikes[oldest].seconds < t - kLongestRingSeconds) ++oldest;
        double fill = 0;
        double accompaniment = 0;
        for (std::size_t i = oldest; i < strikes.size() && strikes[i].seconds <= t; ++i) {
            if (strikes[i].voice == Voice::Melody) continue;
            const double power = envelopes.PowerAt(strikes[i], t);
            accompaniment += power;
            // A fill is part of the accompaniment's sum as well, but against the tune it is judged
            // alone, by the loudest one sounding.
            if (strikes[i].voice == Voice::Fill) fill = std::max(fill, power);
        }
        // Strictly greater, so a moment when both are silent does not count. Once the tune's
        // sample has rung out, any other sound buries it.
        if (fill > buried * tunePower) figures.underFillSeconds += Envelopes::kStepSeconds;
        if (accompaniment > buried * tunePower) figures.underAccompanimentSeconds += Envelopes::kStepSeconds;
    }
}

bool SemitoneApart(int a, int b) {
    // Adding 120, ten octaves, keeps the dividend from going negative without changing the
    // remainder. Octaves do not matter: 60 and 61 give 11, 60 and 71 give 1, and both clash, while
    // 60 and 72 give 0.
    const int classes = (a - b + 120) % 12;
    return classes == 1 || classes == 11;
}

// At each moment of melody time, the pitches that sound within kAudibleDb of the loudest.
void MeasureBlur(const std::vector<Strike>& strikes, Envelopes& envelopes, ChartFigures& figures) {
    const double audible = base::PowerOfDecibels(-kAudibleDb);
    std::vector<const Strike*> melody;
    for (const Strike& strike : strikes) {
        if (strike.voice == Voice::Melody) melody.push_back(&strike);
    }
    if (melody.empty()) return;
    std::size_t oldest = 0;
    // By pitch, so that a key struck again while it still rings adds to one entry instead of
    // counting as two notes.
    std::map<int, double> powers;
    for (double t = melody.front()->seconds; t < melody.back()->endSeconds; t += Envelopes::kStepSeconds) {
        // Takes the written lengths, as the burial sweep does, so that accompaniment alone is not
        // measured.
        const bool tuneSounds =
            std::ranges::any_of(melody, [t](const Strike* note) { return note->seconds <= t && t < note->endSeconds; });
        if (!tuneSounds) continue;
        while (oldest < strikes.size() && strikes[oldest].seconds < t - kLongestRingSeconds) ++oldest;
        powers.clear();
        for (std::size_t i = oldest; i < strikes.size() && strikes[i].seconds <= t; ++i) {
            const double power = envelopes.PowerAt(strikes[i], t);
            // Silent strikes stay out: if all were silent, the loudest would be 0 and each of them
            // would pass the test below.
            if (power > 0) powers[PitchOf(strikes[i].sound)] += power;
        }
        double loudest = 0;
        for (const auto& [pitch, power] : powers) loudest = std::max(loudest, power);
        std::vector<int> heard;
        for (const auto& [pitch, power] : powers) {
            if (power >= audible * loudest) heard.push_back(pitch);
        }
        // Each moment goes into the total and into exactly one count, 0 when nothing is audible.
        // MedianAudibleNotes needs the counts to add up to this total.
        figures.melodySeconds += Envelopes::kStepSeconds;
        figures.secondsByAudibleNotes[static_cast<int>(heard.size())] += Envelopes::kStepSeconds;
        // A pitch is also compared with itself, which gives 0 and never a clash.
        const bool blurred = std::ranges::any_of(
            heard, [&](int a) { return std::ranges::any_of(heard, [a](int b) { return SemitoneApart(a, b); }); });
        if (blurred) figures.blurSeconds += Envelopes::kStepSeconds;
    }
}

void MeasureLongTiles(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps,
                      Envelopes& envelopes, ChartFigures& figures) {
    const SW::SongTimeline timeline = TimelineOf(entries, bpmSteps);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].NoteType != SWUtility::NoteType::Long) continue;
        const auto& sounds = entries[i].SoundInfoList;
        // Only the tile's first melody sound is judged, and a long tile without one is not counted
        // at all.
        const auto note = std::ranges::find_if(sounds, IsMelody);
        if (note == sounds.end()) continue;
        ++figures.longTiles;
        // The time from the note's own start to the end of the tile. In a tile of 960 ticks, a
        // note that starts at 240 is measured 720 ticks in.
        const double end = (entries[i].EndTick - entries[i].StartTick - note->StartTick) *
                           timeline.SecondsPerTickAt(entries[i].StartTick);
        // Attack and end come from the same bare sample, so the note's volume would cancel out and
        // is left aside.
        const double attack = envelopes.MeanPower(note->Sound, 0, kWindowSeconds);
        const double atEnd = envelopes.MeanPower(note->Sound, end - kWindowSeconds, end);
        // Exactly 0 means that the sample was over before the window began, or holds pure silence
        // there.
        if (atEnd == 0) ++figures.longTilesSilent;
        if (Decibels(atEnd) >= Decibels(attack) - kHeldDb) ++figures.longTilesHeld;
    }
}

void MeasureLongMelodyNotes(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps,
                            Envelopes& envelopes, ChartFigures& figures) {
    const SW::SongTimeline timeline = TimelineOf(entries, bpmSteps);
    for (const SW::GuitarNoteInfo& entry : entries) {
        if (!entry.IsTile()) continue;
        for (const SW::GuitarSoundInfo& note : entry.SoundInfoList) {
            // Unlike the long tiles, this takes every melody sound of at least a quarter in any
            // tile, and measures it at its own written end.
            if (!IsMelody(note) || note.Length() < SW::kTicksPerQuarter) continue;
            ++figures.longMelodyNotes;
            const double end = note.Length() * timeline.SecondsPerTickAt(entry.StartTick);
            const double attack = envelopes.MeanPower(note.Sound, 0, kWindowSeconds);
            const double atEnd = envelopes.MeanPower(note.Sound, end - kWindowSeconds, end);
            if (Decibels(atEnd) >= Decibels(attack) - kHeldDb) ++figures.longMelodyNotesHeld;
        }
    }
}

double MedianEarlyFall(const std::vector<Strike>& strikes, Envelopes& envelopes) {
    // A set, so that each sample weighs the same however often the song strikes it.
    std::set<SW::FXSound> sounds;
    for (const Strike& strike : strikes) sounds.insert(strike.sound);
    std::vector<double> falls;
    for (const SW::FXSound sound : sounds) {
        falls.push_back(Decibels(envelopes.MeanPower(sound, 0, kWindowSeconds)) -
                        Decibels(envelopes.MeanPower(sound, kFallFromSeconds, kFallFromSeconds + kWindowSeconds)));
    }
    if (falls.empty()) return 0;
    std::ranges::sort(falls);
    const std::size_t middle = falls.size() / 2;
    // An even count has no middle value, so the two around it are averaged: 2, 4, 6 and 10 give 5.
    return falls.size() % 2 ? falls[middle] : (falls[middle - 1] + falls[middle]) / 2;
}

}  // namespace

ChartFigures MeasureChart(const std::vector<SW::GuitarNoteInfo>& entries, std::span<const float> bpmSteps,
                          Envelopes& envelopes) {
    ChartFigures figures;
    // The release comes from the same instrument as the samples, so `envelopes` must be made for
    // the one that the song uses.
    const std::vector<Strike> strikes = StrikesOf(entries, bpmSteps, envelopes.ReleaseSeconds());
    MeasureBurial(strikes, envelopes, figures);
    MeasureBlur(strikes, envelopes, figures);
    MeasureLongTiles(entries, bpmSteps, envelopes, figures);
    MeasureLongMelodyNotes(entries, bpmSteps, envelopes, figures);
    figures.earlyFallDb = MedianEarlyFall(strikes, envelopes);
    return figures;
}

// The median over time, not over the counts: with 1 second of 2 notes, 3 of 3 and 2 of 5, half of
// the 6 seconds is reached at 3 notes. The counts must come in ascending order. Without melody
// time it is 0.
int ChartFigures::MedianAudibleNotes() const {
    double below = 0;
    for (const auto& [count, seconds] : secondsByAudibleNotes) {
        below += seconds;
        if (below >= melodySeconds / 2) return count;
    }
    return 0;
}

// Sums the seconds and the counts, so that shares and the median of audible notes can be taken
// over several songs. earlyFallDb is left as it is, since medians do not add up.
void ChartFigures::Add(const ChartFigures& song) {
    underFillSeconds += song.underFillSeconds;
    underAccompanimentSeconds += song.underAccompanimentSeconds;
    longTiles += song.longTiles;
    longTilesHeld += song.longTilesHeld;
    longTilesSilent += song.longTilesSilent;
    melodySeconds += song.melodySeconds;
    blurSeconds += song.blurSeconds;
    for (const auto& [count, seconds] : song.secondsByAudibleNotes) secondsByAudibleNotes[count] += seconds;
    longMelodyNotes += song.longMelodyNotes;
    longMelodyNotesHeld += song.longMelodyNotesHeld;
}

}  // namespace tap_levels
