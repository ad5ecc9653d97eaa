/*
 * Reads a MIDI file, then walks it track by track, pairing note-ons with note-offs by pitch. Each
 * pair goes to the callback registered for its pitch, so callbacks must be added before
 * ReadMidiFile, which runs them before it returns. Within a track they come in the order of the
 * note-offs.
 */
#include "play/midi/converter/midi_converter_base.h"

#include "base/console.h"
#include "play/midi/file/short_messages.h"

namespace MIDI {

bool MidiConverterBase::ReadMidiFile(const std::filesystem::path& midiPath) {
    try {
        if (!_midiReader.ReadMidiFile(midiPath)) return false;
    } catch (const std::exception& error) {
        base::console::Error(std::string("Error : ") + error.what());
        return false;
    }
    // Outside the try block, so an exception from a callback reaches the caller.
    ConvertEvent();
    return true;
}

void MidiConverterBase::AddCheckList(Note_Table note, NoteEventCallback callback) {
    _noteCheckList.try_emplace(PitchOf(note), std::move(callback));
}

void MidiConverterBase::ConvertEvent() {
    for (const Track& track : _midiReader.MidiTracks()) {
        int position = 0;
        for (const MidiEvent& event : track.MidiEvents()) {
            // Ticks count from the previous event, so those of every event are added, even of
            // events that are then skipped. Ticks of 0, 480 and 240 give positions 0, 480 and 720.
            position += event.Ticks();
            if (const auto* message = event.As<ChannelMessage>()) ConvertMessage(*message, position);
        }
    }
}

void MidiConverterBase::ConvertMessage(const ChannelMessage& message, int position) {
    if (message.StartsNote()) {
        SetOnNoteInfo(message.Data1(), {message.Channel(), position, message.Data2()});
    } else if (message.EndsNote()) {
        SetOffNoteInfo(message.Data1(), position, message.Data2());
    } else if (message.Command() == ChannelCommand::Controller && ControllerCallback) {
        ControllerCallback(position, message.Data1(), message.Data2());
    }
}

void MidiConverterBase::SetOnNoteInfo(int pitch, MidiEventInfo info) {
    // A second note-on before the note-off replaces the first, whose start is then lost.
    if (IsEnableNote(pitch)) _onNoteInfo[pitch] = info;
}

std::optional<MidiConverterBase::MidiEventInfo> MidiConverterBase::GetOnNoteInfo(int pitch) const {
    const auto found = _onNoteInfo.find(pitch);
    return found == _onNoteInfo.end() ? std::nullopt : std::optional(found->second);
}

void MidiConverterBase::SetOffNoteInfo(int pitch, int position, int velocity) {
    if (const auto open = GetOnNoteInfo(pitch)) {
        // The lookup cannot fail, because SetOnNoteInfo stores registered pitches only. Channel
        // and start velocity come from the note-on.
        _noteCheckList.at(pitch)({open->channel, pitch, open->velocity, velocity, open->position, position});
    }
}

}  // namespace MIDI
