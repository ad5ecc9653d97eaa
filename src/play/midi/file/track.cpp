/*
 * Edits a list of events whose times are relative, so changing one event's ticks moves all that
 * follow it. Each successful edit raises the version, by which a sequence notices that its merged
 * track is stale. Indexes and ticks are checked before anything changes, so a throw leaves the
 * track and its version alone.
 */
#include "play/midi/file/track.h"

#include <algorithm>
#include <limits>
#include <span>

namespace MIDI {
namespace {

constexpr int kMostTicks = std::numeric_limits<int>::max();
constexpr const char* kTrackIndexError = "Index into track out of range.";

}  // namespace

void MidiEvent::SetTicks(int ticks) {
    _ticks = InRange(ticks, 0, kMostTicks, "Ticks value out of range.");
}

Track Track::Merge(const Track& a, const Track& b) {
    Track copyOfA = a.Clone();
    Track copyOfB = b.Clone();
    std::span<MidiEvent> first(copyOfA._events);
    std::span<MidiEvent> second(copyOfB._events);

    Track merged;
    // Stops when one side has only its final event left. With one event or none on both sides from
    // the start, the result is empty.
    while (first.size() > 1 && second.size() > 1) {
        const bool firstIsNext = first.front().Ticks() <= second.front().Ticks();
        std::span<MidiEvent>& taken = firstIsNext ? first : second;
        MidiEvent& waiting = (firstIsNext ? second : first).front();
        // The waiting event is now counted from the one taken: with 5 and 8 ticks, the 5 goes in
        // and the 8 becomes 3. This must come before taken moves on, as its front is then another
        // event.
        waiting.SetTicks(waiting.Ticks() - taken.front().Ticks());
        merged.Add(taken.front());
        taken = taken.subspan(1);
    }
    for (const std::span<MidiEvent>& rest : {first, second}) {
        // Drops the lone final event of the side that ran out; the other side goes in whole, with
        // its own.
        if (rest.size() < 2) continue;
        for (const MidiEvent& event : rest) merged.Add(event);
    }
    return merged;
}

long long Track::GetLength() const {
    long long length = 0;
    for (const MidiEvent& event : _events) length += event.Ticks();
    return length;
}

Track Track::Clone() const {
    Track copy = *this;
    // Copying the track shares the message pointers, so each event is cloned to give the copy its
    // own messages.
    for (MidiEvent& event : copy._events) event = event.Clone();
    return copy;
}

void Track::Set(int index, MidiEvent event) {
    _events[Checked(index)] = std::move(event);
    ++_version;
}

void Track::Insert(int index, MidiEvent event) {
    // Count itself is allowed here, which is how Add appends.
    _events.insert(_events.begin() + InRange(index, 0, Count(), kTrackIndexError), std::move(event));
    ++_version;
}

void Track::Remove(const MidiEvent& event) {
    // Events are equal when they share the same message object and ticks, so a clone is not found.
    // Only the first match goes, and without one the version stays.
    const auto found = std::ranges::find(_events, event);
    if (found != _events.end()) RemoveAt(static_cast<int>(found - _events.begin()));
}

void Track::RemoveAt(int index) {
    // The removed ticks are not passed on, so later events come that much earlier.
    _events.erase(_events.begin() + Checked(index));
    ++_version;
}

void Track::Slide(int index, int amount) {
    MidiEvent& event = _events[Checked(index)];
    // Added as long long so that the sum cannot overflow before the check: 10 with -4 gives 6,
    // with -11 it throws.
    event.SetTicks(
        InRange(static_cast<long long>(event.Ticks()) + amount, 0, kMostTicks, "Slide amount out of range."));
    ++_version;
}

void Track::SetMute(bool mute) {
    _mute = mute;
    ++_version;
}

void Track::SetSolo(bool solo) {
    _solo = solo;
    ++_version;
}

int Track::Checked(int index) const {
    // On an empty track the range is 0 to -1, so every index throws.
    return InRange(index, 0, Count() - 1, kTrackIndexError);
}

}  // namespace MIDI
