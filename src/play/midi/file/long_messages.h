// The messages that carry any number of data bytes.
#pragma once

#include <string>
#include <string_view>

#include "play/midi/file/midi_message.h"

namespace MIDI {

enum class MetaType {
    SequenceNumber = 0,
    Text = 1,
    Notice = 2,
    TrackName = 3,
    InstrumentName = 4,
    Lyric = 5,
    Marker = 6,
    CuePoint = 7,
    ProgramName = 8,
    DeviceName = 9,
    EndOfTrack = 47,
    Tempo = 81,
    SmpteOffset = 84,
    TimeSignature = 88,
    KeySignature = 89,
    ProprietaryEvent = 127
};

class MetaMessage final : public MessageOfKind<MetaMessage> {
public:
    static constexpr int kStatus = 255;

    // Both refuse a length that the type does not allow.
    MetaMessage(MetaType type, std::string_view data);
    MetaMessage(MetaType type, int length);

    // Microseconds a quarter note.
    static int PackTempo(const MetaMessage& message);

    int Status() const override { return kStatus; }
    MetaType Type() const { return _type; }
    int Length() const { return static_cast<int>(_data.size()); }
    const std::string& Data() const { return _data; }
    int operator[](int index) const;
    void Set(int index, int value);

private:
    int Checked(int index) const;

    MetaType _type;
    std::string _data;
};

enum class SysExType { Start = 240, Special = 247 };

class SysExMessage final : public MessageOfKind<SysExMessage> {
public:
    SysExMessage(SysExType type, std::string_view data);

    int Status() const override { return static_cast<int>(_type); }
    SysExType Type() const { return _type; }
    // For Start it begins with the status byte, which Length and the index do not count.
    const std::string& Message() const { return _message; }
    int Length() const { return static_cast<int>(_message.size()) - DataOffset(); }
    int operator[](int index) const;

private:
    int DataOffset() const { return _type == SysExType::Start ? 1 : 0; }

    SysExType _type;
    std::string _message;
};

}  // namespace MIDI
