// Walks a MIDI file and reports each note of a registered pitch, from its note-on to its note-off.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "play/midi/converter/note_table.h"
#include "play/midi/file/midi_reader.h"

namespace MIDI {

// Positions are ticks from the start of the note's track.
struct NoteEvent {
    int channel = 0;
    int pitch = 0;
    int startVelocity = 0;
    int endVelocity = 0;
    int startPosition = 0;
    int endPosition = 0;
};

using NoteEventCallback = std::function<void(const NoteEvent&)>;
using ControllerEventCallback = std::function<void(int position, int data1, int data2)>;

class MidiConverterBase {
public:
    MidiConverterBase() = default;
    MidiConverterBase(const MidiConverterBase&) = delete;
    MidiConverterBase& operator=(const MidiConverterBase&) = delete;
    virtual ~MidiConverterBase() = default;

    // False, with the reason on the console, when the file cannot be read.
    bool ReadMidiFile(const std::filesystem::path& midiPath);
    virtual bool SaveDate(const std::filesystem::path&) { return false; }

    // The first callback of a pitch stays.
    void AddCheckList(Note_Table note, NoteEventCallback callback);
    bool IsEnableNote(int pitch) const { return _noteCheckList.contains(pitch); }

    ControllerEventCallback ControllerCallback;

protected:
    struct MidiEventInfo {
        int channel = 0;
        int position = 0;
        int velocity = 0;
    };

    virtual void AddCheckList() {}

private:
    void ConvertEvent();
    void ConvertMessage(const ChannelMessage& message, int position);
    void SetOnNoteInfo(int pitch, MidiEventInfo info);
    std::optional<MidiEventInfo> GetOnNoteInfo(int pitch) const;
    void SetOffNoteInfo(int pitch, int position, int velocity);

    std::map<int, NoteEventCallback> _noteCheckList;
    // One open note a pitch, whatever its channel. It stays after its note-off.
    std::map<int, MidiEventInfo> _onNoteInfo;
    MidiReader _midiReader;
};

}  // namespace MIDI
