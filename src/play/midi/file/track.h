// A list of messages, each with the ticks since the one before.
#pragma once

#include <memory>
#include <vector>

#include "play/midi/file/midi_message.h"

namespace MIDI {

class MidiEvent {
public:
    // The message is null for a status that files do not use.
    MidiEvent(std::shared_ptr<IMidiMessage> message, int ticks) : _message(std::move(message)) { SetTicks(ticks); }

    const std::shared_ptr<IMidiMessage>& Message() const { return _message; }
    // The message when it is of that kind, else null.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(_message.get());
    }
    int Ticks() const { return _ticks; }
    void SetTicks(int ticks);
    MidiEvent Clone() const { return {_message ? _message->Clone() : nullptr, _ticks}; }
    bool operator==(const MidiEvent&) const = default;

private:
    std::shared_ptr<IMidiMessage> _message;
    int _ticks = 0;
};

struct MidiEventArgs {
    MidiEvent event;
};

class Track {
public:
    // Interleaves copies of both by time; on one tick the first track's events come first. Only one of the two final
    // events (the End of Track) is kept.
    static Track Merge(const Track& a, const Track& b);

    const std::vector<MidiEvent>& MidiEvents() const { return _events; }
    int Count() const { return static_cast<int>(_events.size()); }
    const MidiEvent& operator[](int index) const { return _events[Checked(index)]; }
    long long GetLength() const;
    Track Clone() const;

    // Every change raises the version.
    int Version() const { return _version; }
    void Set(int index, MidiEvent event);
    void Add(MidiEvent event) { Insert(Count(), std::move(event)); }
    void Insert(int index, MidiEvent event);
    void Remove(const MidiEvent& event);
    void RemoveAt(int index);
    void Slide(int index, int amount);

    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool Solo() const { return _solo; }
    void SetSolo(bool solo);

private:
    int Checked(int index) const;

    std::vector<MidiEvent> _events;
    bool _mute = false;
    bool _solo = false;
    int _version = 0;
};

}  // namespace MIDI
