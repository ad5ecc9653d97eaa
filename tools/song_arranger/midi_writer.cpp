/*
 * Writes each note as a note-on and a note-off, sorted by tick, each with its distance from the
 * event before. Overlaps within a pitch are cut first, so that a note-off cannot silence a later
 * strike of its pitch.
 */
#include "song_arranger/midi_writer.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "play/midi/file/midi_reader.h"
#include "play/midi/file/short_messages.h"

namespace songs {
namespace {

using namespace std::string_literals;

// The highest byte comes first: 500000 in three bytes is 07 A1 20.
std::string BigEndian(std::size_t number, int byteCount) {
    std::string bytes;
    while (byteCount-- > 0) bytes += static_cast<char>(number >> 8 * byteCount);
    return bytes;
}

// Seven bits a byte, highest first, with the top bit set on all but the last: 480 becomes 83 60. A
// negative number would never shift down to 0.
std::string VariableLength(int number) {
    std::string bytes(1, static_cast<char>(number & 0x7F));
    while (number >>= 7) bytes.insert(bytes.begin(), static_cast<char>(number | 0x80));
    return bytes;
}

void EndNotesAtRestrikes(std::vector<Note>& notes) {
    std::ranges::stable_sort(notes, {}, &Note::start);
    std::map<int, Note*> latest;
    for (Note& note : notes) {
        // Of notes with the same pitch and start, the last one given remains: those before it
        // shrink to no length and are erased below.
        if (Note* earlier = std::exchange(latest[note.pitch], &note)) earlier->end = std::min(earlier->end, note.start);
    }
    std::erase_if(notes, [](const Note& note) { return note.end <= note.start; });
}

}  // namespace

std::string WriteMidi(std::vector<Note> notes, int microsecondsPerQuarter, int program) {
    EndNotesAtRestrikes(notes);

    // Sorted, the note-offs of a tick come before its note-ons.
    std::vector<std::tuple<int, MIDI::ChannelCommand, int, int, int>> events;
    for (const Note& note : notes) {
        events.emplace_back(note.start, MIDI::ChannelCommand::NoteOn, note.channel, note.pitch, note.velocity);
        events.emplace_back(note.end, MIDI::ChannelCommand::NoteOff, note.channel, note.pitch, 0);
    }
    std::ranges::sort(events);

    // The literals hold zero bytes, which the `s` suffix keeps.
    std::string track = "\0\xFF\x51\3"s + BigEndian(microsecondsPerQuarter, 3) + "\0\xC0"s + BigEndian(program, 1);
    int position = 0;
    for (const auto& [tick, command, channel, pitch, velocity] : events) {
        track += VariableLength(tick - std::exchange(position, tick));
        for (const int byte : {static_cast<int>(command) | channel, pitch, velocity}) track += static_cast<char>(byte);
    }
    track += "\0\xFF\x2F\0"s;

    return std::string(MIDI::MidiReader::FileHeaderID) + BigEndian(0, 2) + BigEndian(1, 2) +
           BigEndian(kTicksPerQuarter, 2) + std::string(MIDI::MidiReader::TrackHeaderID) + BigEndian(track.size(), 4) +
           track;
}

}  // namespace songs
