/*
 * Parses a Standard MIDI File from a byte view that shrinks from the front as it is read, so the
 * order of the calls is the position in the file. The header comes first, then for each announced
 * track a scan to its marker and its events up to End of Track. Numbers, lengths and messages are
 * all built on the same few consuming calls. A rejected header gives a result code, while running
 * out of bytes throws.
 */
#include "play/midi/file/midi_reader.h"

#include <cstdint>
#include <limits>

#include "base/console.h"
#include "base/files.h"
#include "play/midi/file/long_messages.h"
#include "play/midi/file/short_messages.h"

namespace MIDI {

bool MidiReader::ReadMidiFile(const std::filesystem::path& path) {
    const auto bytes = base::ReadFile(path);
    if (!bytes) throw std::runtime_error("The MIDI file cannot be opened.");
    return ReadMidiBytes(*bytes);
}

bool MidiReader::ReadMidiBytes(std::string_view bytes) {
    _unread = bytes;
    // Emptied before parsing, so a rejected header does not leave the tracks of an earlier read
    // behind.
    _sequence = Sequence();
    const MidiReaderResult result = ReadSequence();
    if (result == MidiReaderResult::Succ) return true;
    base::console::Error(result == MidiReaderResult::InValid_FileType ? "Error : InValid_FileType"
                                                                      : "Error : InValid_FileFormat");
    return false;
}

MidiReader::MidiReaderResult MidiReader::ReadSequence() {
    if (!_unread.starts_with(FileHeaderID)) return MidiReaderResult::InValid_FileType;
    _unread.remove_prefix(FileHeaderID.size());

    _format = ReadNumber(FormatByteCount);
    if (_format > FormatMax) return MidiReaderResult::InValid_FileFormat;
    const int trackCount = ReadNumber(TrackCountByteCount);
    if (_format == 0 && trackCount > 1) return MidiReaderResult::InValid_FileFormat;

    // The 16 bits are taken as signed: 480 stays 480, while 0xE728 becomes -6360, which still has
    // the bit that IsSmpte tests.
    _sequence = Sequence(static_cast<std::int16_t>(ReadNumber(DivisionByteCount)));
    for (int i = 0; i < trackCount; ++i) {
        FindTrack();
        _sequence.Add(ReadTrack());
    }
    return MidiReaderResult::Succ;
}

void MidiReader::FindTrack() {
    for (std::size_t matched = 0; matched < TrackHeaderID.size();) {
        matched = ReadByte() == TrackHeaderID[matched] ? matched + 1 : 0;
    }
}

Track MidiReader::ReadTrack() {
    // The chunk's length is not trusted: the track ends with its End of Track.
    for (int i = 0; i < LengthByteCount; ++i) ReadByte();

    Track track;
    // Lasts across events, meta and SysEx ones too: after 0x90 60 100, a bare 64 100 is another
    // note-on. While it is still 0, a leading data byte makes the ChannelMessage constructor
    // throw.
    int runningStatus = 0;
    long long position = 0;
    for (bool ended = false; !ended;) {
        const int ticks = ReadVariableLength();
        position += ticks;
        if (position > std::numeric_limits<int>::max()) throw MalformedFileError();

        std::shared_ptr<IMidiMessage> message;
        const int byte = ReadByte();
        if (byte < StatusFlag) {
            message = ReadChannelMessage(runningStatus, byte);
        } else if (ChannelMessage::IsChannelStatus(byte)) {
            runningStatus = byte;
            message = ReadChannelMessage(runningStatus, ReadByte());
        } else if (const auto sysEx = static_cast<SysExType>(byte);
                   sysEx == SysExType::Start || sysEx == SysExType::Special) {
            message = std::make_shared<SysExMessage>(sysEx, ReadData());
        } else if (byte == MetaMessage::kStatus) {
            const auto type = static_cast<MetaType>(ReadByte());
            message = std::make_shared<MetaMessage>(type, ReadData());
            ended = type == MetaType::EndOfTrack;
        }
        // Added even when the message is null, because losing its ticks would make all later
        // events too early.
        track.Add({std::move(message), ticks});
    }
    return track;
}

std::shared_ptr<IMidiMessage> MidiReader::ReadChannelMessage(int status, int data1) {
    auto message = std::make_shared<ChannelMessage>(status);
    message->SetData1(data1);
    // Program changes and channel pressure carry one data byte; reading a second would eat the
    // start of the next event's ticks.
    if (message->HasData2()) message->SetData2(ReadByte());
    return message;
}

int MidiReader::ReadByte() {
    if (_unread.empty()) throw EndOfFileError();
    const auto byte = static_cast<std::uint8_t>(_unread.front());
    _unread.remove_prefix(1);
    return byte;
}

int MidiReader::ReadNumber(int byteCount) {
    int number = 0;
    for (int i = 0; i < byteCount; ++i) number = number << 8 | ReadByte();
    return number;
}

int MidiReader::ReadVariableLength() {
    constexpr int kMostBytes = 4;
    int number = 0;
    for (int i = 0; i < kMostBytes; ++i) {
        const int byte = ReadByte();
        // Seven bits a byte, highest first: 0x81 0x48 gives 1 << 7 | 72 = 200. Four bytes reach at
        // most 268435455, which fits an int.
        number = number << Shift | (byte & ~StatusFlag);
        if (byte < StatusFlag) return number;
    }
    throw MalformedFileError();
}

std::string_view MidiReader::ReadData() {
    const int length = ReadVariableLength();
    // Checked first because remove_prefix past the end is undefined. The view given back points
    // into the input, and the messages copy it into their own strings.
    if (length > std::ssize(_unread)) throw MalformedFileError();
    const std::string_view data = _unread.substr(0, length);
    _unread.remove_prefix(length);
    return data;
}

}  // namespace MIDI
