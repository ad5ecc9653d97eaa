/*
 * Stores the MIDI messages of variable length: meta messages, whose type decides which lengths are
 * allowed, and system exclusive messages, which may have any length. Lengths are checked on
 * construction and indexes on each access.
 */
#include "play/midi/file/long_messages.h"

#include <cstdint>
#include <stdexcept>

#include "play/midi/file/short_messages.h"

namespace MIDI {
namespace {

// Every case turns down a negative length, the default one included.
bool AllowsLength(MetaType type, long long length) {
    switch (type) {
        case MetaType::EndOfTrack:
            return length == 0;
        case MetaType::SequenceNumber:
        case MetaType::KeySignature:
            return length == 2;
        case MetaType::Tempo:
            return length == 3;
        case MetaType::TimeSignature:
            return length == 4;
        case MetaType::SmpteOffset:
            return length == 5;
        default:
            return length >= 0;
    }
}

}  // namespace

MetaMessage::MetaMessage(MetaType type, std::string_view data) : _type(type), _data(data) {
    if (!AllowsLength(type, std::ssize(data))) throw std::out_of_range("Length of data out of range for meta message.");
}

MetaMessage::MetaMessage(MetaType type, int length) : _type(type) {
    // Must come before the resize, where a negative length would become a huge unsigned size. The
    // bytes start as zero.
    if (!AllowsLength(type, length)) throw std::out_of_range("Length out of range for meta message.");
    _data.resize(length);
}

int MetaMessage::PackTempo(const MetaMessage& message) {
    if (message.Type() != MetaType::Tempo) throw std::invalid_argument("Message is not a tempo meta message");
    // The highest byte comes first: 0x07, 0xA1, 0x20 gives 500000 microseconds per quarter note.
    // The type check ensures that there are three bytes.
    return message[0] << 16 | message[1] << 8 | message[2];
}

int MetaMessage::operator[](int index) const {
    // Where char is signed, 0xA1 would otherwise read as -95 instead of 161.
    return static_cast<std::uint8_t>(_data[Checked(index)]);
}

void MetaMessage::Set(int index, int value) {
    char& byte = _data[Checked(index)];
    byte =
        static_cast<char>(InRange(value, 0, ShortMessage::DataValueMax, "Data value for meta message out of range."));
}

int MetaMessage::Checked(int index) const {
    // For an empty message the range is 0 to -1, which no index fits.
    return InRange(index, 0, Length() - 1, "Index into meta message out of range.");
}

SysExMessage::SysExMessage(SysExType type, std::string_view data) : _type(type) {
    // Only a Start message keeps its type byte in front of the data. The offset in the index
    // operator has to agree with this, so that index 0 is the first data byte.
    if (type == SysExType::Start) _message += static_cast<char>(type);
    _message += data;
}

int SysExMessage::operator[](int index) const {
    InRange(index, 0, Length() - 1, "Index into system exclusive message out of range.");
    return static_cast<std::uint8_t>(_message[DataOffset() + index]);
}

}  // namespace MIDI
