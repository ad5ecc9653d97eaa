// The messages that fit in one packed value: the status, then up to two data bytes.
#pragma once

#include "play/midi/file/midi_message.h"

namespace MIDI {

// The status is in bits 0 to 7, the first data byte in 8 to 15 and the second in 16 to 23. Note-on
// 0x92 with 60 and 100 is 0x643C92.
class ShortMessage : public IMidiMessage {
public:
    // Each mask keeps the other two bytes.
    static constexpr int StatusMask = 0xFFFF00;
    static constexpr int Data1Mask = 0xFF00FF;
    static constexpr int Data2Mask = 0x00FFFF;
    static constexpr int Data1Shift = 8;
    static constexpr int Data2Shift = 16;
    static constexpr int StatusValueMax = 255;
    // Data bytes keep the top bit clear, which is how the reader tells them from a status.
    static constexpr int DataValueMax = 127;

    int Message() const { return message; }
    int Status() const override { return message & StatusValueMax; }
    int Data1() const { return message >> Data1Shift & 0xFF; }
    int Data2() const { return message >> Data2Shift & 0xFF; }
    void SetData1(int data);
    void SetData2(int data);

protected:
    // Protected, so that a finished message cannot be turned into another kind from outside.
    void SetStatus(int status);

    int message = 0;
};

// The low four bits of each value are free for the channel.
enum class ChannelCommand {
    NoteOff = 128,
    NoteOn = 144,
    PolyPressure = 160,
    Controller = 176,
    ProgramChange = 192,
    ChannelPressure = 208,
    PitchWheel = 224
};

class ChannelMessage final : public MessageOfKind<ChannelMessage, ShortMessage> {
public:
    static constexpr int kCommandMask = 0xF0;
    static constexpr int kLastChannel = 15;

    // From NoteOff on channel 0 to PitchWheel on channel 15, 224 + 15 = 239.
    static bool IsChannelStatus(int status) { return status >= 128 && status <= 239; }

    ChannelMessage(ChannelCommand command, int channel, int data1 = 0, int data2 = 0);
    // Takes a bare status too, with both data bytes 0; the reader starts from that and fills in
    // the data.
    explicit ChannelMessage(int packed);

    // Status 0x93 splits into 0x90, a NoteOn, and channel 3.
    ChannelCommand Command() const { return static_cast<ChannelCommand>(Status() & kCommandMask); }
    int Channel() const { return Status() & kLastChannel; }
    // The reader relies on this to know how many bytes to consume.
    bool HasData2() const {
        return Command() != ChannelCommand::ProgramChange && Command() != ChannelCommand::ChannelPressure;
    }
    // A note-on of velocity 0 is a note-off.
    bool StartsNote() const { return Command() == ChannelCommand::NoteOn && Data2() > 0; }
    // Not the opposite of StartsNote: for a controller or a pitch wheel both are false.
    bool EndsNote() const {
        return Command() == ChannelCommand::NoteOff || (Command() == ChannelCommand::NoteOn && Data2() == 0);
    }
};

// The values are whole status bytes, with no channel in them, so Type is a plain cast of Status.
enum class SysCommonType { MidiTimeCode = 241, SongPositionPointer = 242, SongSelect = 243, TuneRequest = 246 };

class SysCommonMessage final : public MessageOfKind<SysCommonMessage, ShortMessage> {
public:
    explicit SysCommonMessage(SysCommonType type, int data1 = 0, int data2 = 0);
    explicit SysCommonMessage(int packed);

    SysCommonType Type() const { return static_cast<SysCommonType>(Status()); }
};

enum class SysRealtimeType {
    Clock = 248,
    Tick = 249,
    Start = 250,
    Continue = 251,
    Stop = 252,
    ActiveSense = 254,
    Reset = 255
};

class SysRealtimeMessage final : public MessageOfKind<SysRealtimeMessage, ShortMessage> {
public:
    // Leaves both data bytes 0.
    explicit SysRealtimeMessage(SysRealtimeType type) { SetStatus(static_cast<int>(type)); }
    explicit SysRealtimeMessage(int packed);

    SysRealtimeType Type() const { return static_cast<SysRealtimeType>(Status()); }
};

}  // namespace MIDI
