/*
 * Reads a MIDI file into a melody and an accompaniment, and can lengthen their notes as a pedal
 * would. The first track with notes is the melody and later ones are the accompaniment, while
 * tempo, metre and settings are taken from every track. ReadScore then moves the song to start at
 * tick 0 and sets the velocities. HoldUnderThePedal works on that result, as it needs the first
 * downbeat and the final starts.
 */
#include "song_arranger/score.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "play/chart_format/guitar_json_data.h"
#include "play/midi/file/long_messages.h"
#include "play/midi/file/midi_reader.h"
#include "play/midi/file/short_messages.h"

namespace songs {
namespace {

// abc2midi starts every note a tick late, and each further note of a chord ten more.
constexpr int kGridTicks = 60;
constexpr int kLowestPitch = 36;
constexpr int kHighestPitch = 96;
// Notes up to this pitch get the bass velocity, and their starts are where the pedal changes.
constexpr int kHighestBassPitch = 51;

void ReadMeta(const MIDI::MetaMessage& meta, Score& score) {
    constexpr std::string_view kHoldSetting = "tiles: hold=";
    constexpr std::string_view kPedalSetting = "pedal: ";
    if (meta.Type() == MIDI::MetaType::Tempo) score.microsecondsPerQuarter = MIDI::MetaMessage::PackTempo(meta);
    // The second byte is the power of two of the lower number: 6/8 comes as 6 and 3, and 6 * 4 >>
    // 3 makes 3 quarters.
    if (meta.Type() == MIDI::MetaType::TimeSignature) score.barTicks = meta[0] * 4 * kTicksPerQuarter >> meta[1];
    if (const auto at = meta.Data().find(kHoldSetting); at != std::string::npos) {
        score.holdEighths = std::stoi(meta.Data().substr(at + kHoldSetting.size()));
    }
    if (const auto at = meta.Data().find(kPedalSetting); at != std::string::npos) {
        const std::string setting = meta.Data().substr(at + kPedalSetting.size());
        // The number ends at the first character that is no digit, so "pedal: 4 all" gives 4 here
        // and holds the melody too. A setting without a number throws.
        score.pedalEighths = std::stoi(setting);
        score.pedalHoldsMelody = setting.find("all") != std::string::npos;
    }
}

std::vector<Note> ReadTrack(const MIDI::Track& track, Score& score) {
    std::vector<Note> notes;
    // Where the latest note of each pitch is in `notes`, by index, since the vector moves its
    // notes as it grows.
    std::map<int, std::size_t> sounding;
    int position = 0;
    for (const MIDI::MidiEvent& event : track.MidiEvents()) {
        position += event.Ticks();
        if (const auto* meta = event.As<MIDI::MetaMessage>()) ReadMeta(*meta, score);

        const auto* message = event.As<MIDI::ChannelMessage>();
        if (!message) continue;
        if (message->Command() == MIDI::ChannelCommand::ProgramChange && message->Channel() == 0) {
            score.program = message->Data1();
        }
        const int pitch = message->Data1();
        // Rounding down removes the delays: a chord's second note at 491 goes back to 480.
        const int tick = position / kGridTicks * kGridTicks;
        if (message->StartsNote()) {
            MIDI::InRange(pitch, kLowestPitch, kHighestPitch, "a note lies outside the instruments' range");
            sounding[pitch] = notes.size();
            notes.push_back({tick, tick, pitch});
        } else if (message->EndsNote() && sounding.contains(pitch)) {
            notes[sounding[pitch]].end = tick;
        }
    }
    return notes;
}

// Within a chord the highest note comes first, which Balance relies on.
void SortAndShift(std::vector<Note>& notes, int ticks) {
    std::ranges::sort(notes, {}, [](const Note& note) { return std::tuple(note.start, -note.pitch); });
    for (Note& note : notes) {
        note.start += ticks;
        note.end += ticks;
    }
}

void Balance(Score& score) {
    int previousStart = -1;
    for (Note& note : score.melody) {
        // The first note at each start is the top of its chord and gets the melody's velocity; the
        // rest are inner voices. No start is -1, as the song has been moved to begin at 0.
        note.velocity = std::exchange(previousStart, note.start) == note.start ? kInnerVoiceVelocity : kMelodyVelocity;
    }
    // Restriking a key that the melody holds would sound like a wrong rhythm.
    std::erase_if(score.accompaniment, [&](const Note& note) {
        // A note that starts just as the melody's ends is kept.
        return std::ranges::any_of(score.melody, [&](const Note& sung) {
            return sung.pitch == note.pitch && sung.start <= note.start && note.start < sung.end;
        });
    });
    for (Note& note : score.accompaniment) {
        note.velocity = note.pitch <= kHighestBassPitch ? kBassVelocity : kHarmonyVelocity;
    }
}

}  // namespace

Score ReadScore(const std::filesystem::path& midiFile) {
    MIDI::MidiReader reader;
    if (!reader.ReadMidiFile(midiFile) || reader.GetSequence().Division() != kTicksPerQuarter) {
        throw std::runtime_error("it is no MIDI file of " + std::to_string(kTicksPerQuarter) + " ticks a quarter note");
    }

    Score score;
    for (const MIDI::Track& track : reader.MidiTracks()) {
        const std::vector<Note> notes = ReadTrack(track, score);
        std::vector<Note>& voice = score.melody.empty() ? score.melody : score.accompaniment;
        voice.insert(voice.end(), notes.begin(), notes.end());
    }
    // A bar of 0 ticks would also divide by zero below.
    if (score.melody.empty() || score.barTicks == 0) throw std::runtime_error("it has no melody or no metre");

    int silence = score.melody.front().start;
    for (const Note& note : score.accompaniment) silence = std::min(silence, note.start);
    SortAndShift(score.melody, -silence);
    SortAndShift(score.accompaniment, -silence);
    // With bars of 1920 ticks and 1440 of silence, a pickup of 480 is left before the first
    // downbeat. The outer remainder turns a whole bar into 0.
    score.firstDownbeat = (score.barTicks - silence % score.barTicks) % score.barTicks;
    Balance(score);
    return score;
}

void HoldUnderThePedal(Score& score) {
    if (score.pedalEighths <= 0) return;
    const int period = score.pedalEighths * SW::kTileTicks;
    // As a pianist's, the pedal changes with the bass.
    std::vector<int> changes;
    for (const Note& note : score.accompaniment) {
        if (note.pitch <= kHighestBassPitch) changes.push_back(note.start);
    }
    std::ranges::sort(changes);
    const auto hold = [&](Note& note) {
        // Adding the period keeps this from being negative before the first downbeat: with that at
        // 480 and a period of 1920, a note at 0 is 1440 into its period and is held until 480.
        const int sinceChange = ((note.start - score.firstDownbeat) % period + period) % period;
        int end = note.start - sinceChange + period;
        // Only a later bass note counts, so neither a bass note nor what is struck with it is
        // ended by its own start.
        if (const auto change = std::ranges::upper_bound(changes, note.start); change != changes.end())
            end = std::min(end, *change);
        // A key struck again ends what it held.
        for (const std::vector<Note>* voice : {&score.melody, &score.accompaniment}) {
            for (const Note& other : *voice) {
                if (other.pitch == note.pitch && other.start > note.start) end = std::min(end, other.start);
            }
        }
        // The pedal never shortens a note. Only ends are changed and only starts are read, so the
        // order in which notes are held does not matter.
        note.end = std::max(note.end, end);
    };
    std::ranges::for_each(score.accompaniment, hold);
    if (score.pedalHoldsMelody) std::ranges::for_each(score.melody, hold);
}

}  // namespace songs
