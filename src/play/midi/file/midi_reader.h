// Reads a Standard MIDI File into tracks.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "play/midi/file/sequence.h"

namespace MIDI {

struct EndOfFileError : std::runtime_error {
    EndOfFileError() : std::runtime_error("The MIDI file ends too early.") {}
};

struct MalformedFileError : std::runtime_error {
    MalformedFileError() : std::runtime_error("The MIDI file is malformed.") {}
};

class MidiReader {
public:
    enum class MidiReaderResult { Succ, InValid_FileType, InValid_FileFormat };

    static constexpr int LengthByteCount = 4;
    static constexpr int FileHeaderLength = 6;
    static constexpr int FormatByteCount = 2;
    static constexpr int FormatMax = 2;
    static constexpr int TrackCountByteCount = 2;
    static constexpr int DivisionByteCount = 2;
    static constexpr int StatusFlag = 128;
    static constexpr int Shift = 7;
    static constexpr int ChannelMask = 240;
    static constexpr std::string_view FileHeaderID{"MThd\0\0\0\6", 8};
    static constexpr std::string_view TrackHeaderID = "MTrk";

    // False for a wrong header. A file that cannot be opened, ends early or holds a bad message throws.
    bool ReadMidiFile(const std::filesystem::path& path);
    bool ReadMidiBytes(std::string_view bytes);

    // The length of every track fits an int.
    const std::vector<Track>& MidiTracks() const { return _sequence.Tracks(); }
    Sequence& GetSequence() { return _sequence; }

private:
    MidiReaderResult ReadSequence();
    void FindTrack();
    Track ReadTrack();
    std::shared_ptr<IMidiMessage> ReadChannelMessage(int status, int data1);
    int ReadByte();
    int ReadNumber(int byteCount);
    int ReadVariableLength();
    std::string_view ReadData();

    std::string_view _unread;
    int _format = 0;
    Sequence _sequence;
};

}  // namespace MIDI
