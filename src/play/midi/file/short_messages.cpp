/*
 * Packs a status and two data bytes into one int, lowest byte first, and checks what goes in. The
 * constructors that take a type build the value through the range-checked setters. Those that take
 * a packed value store it as it is and then test its status byte alone.
 */
#include "play/midi/file/short_messages.h"

#include <stdexcept>

namespace MIDI {

void ShortMessage::SetStatus(int status) {
    message = (message & StatusMask) | InRange(status, 0, StatusValueMax, "Status value out of range.");
}

void ShortMessage::SetData1(int data) {
    InRange(data, 0, DataValueMax, "First data byte for short message out of range.");
    // The old byte is cleared first, as OR alone would mix them: 60 then 64 would give 124. The
    // range check comes earlier, so a throw leaves the message as it was.
    message = (message & Data1Mask) | data << Data1Shift;
}

void ShortMessage::SetData2(int data) {
    InRange(data, 0, DataValueMax, "Second data byte for short message out of range.");
    message = (message & Data2Mask) | data << Data2Shift;
}

ChannelMessage::ChannelMessage(ChannelCommand command, int channel, int data1, int data2) {
    // An unchecked channel could alter the command: NoteOff, 128, with channel 16 would become
    // 144, a NoteOn.
    SetStatus(static_cast<int>(command) | InRange(channel, 0, kLastChannel, "MIDI channel out of range."));
    SetData1(data1);
    SetData2(data2);
}

ChannelMessage::ChannelMessage(int packed) {
    message = packed;
    if (!IsChannelStatus(Status())) throw std::invalid_argument("Message is not a channel message.");
}

SysCommonMessage::SysCommonMessage(SysCommonType type, int data1, int data2) {
    SetStatus(static_cast<int>(type));
    SetData1(data1);
    SetData2(data2);
}

SysCommonMessage::SysCommonMessage(int packed) {
    using enum SysCommonType;
    message = packed;
    // Accepts 241 to 243 and 246, so the gap at 244 and 245 is refused.
    if ((Type() < MidiTimeCode || Type() > SongSelect) && Type() != TuneRequest) {
        throw std::invalid_argument("Message is not a system common message.");
    }
}

SysRealtimeMessage::SysRealtimeMessage(int packed) {
    using enum SysRealtimeType;
    message = packed;
    // Refuses 253 as well as all below 248. No upper test is needed, since Status never exceeds
    // 255.
    if (Type() < Clock || (Type() > Stop && Type() < ActiveSense)) {
        throw std::invalid_argument("Message is not a system realtime message.");
    }
}

}  // namespace MIDI
