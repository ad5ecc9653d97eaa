// Turns a MIDI file into a chart. Low pitches mark the tiles and the start and event entries; every other note is
// melody, and sounds with the tile of its channel in which it starts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/chart_format/guitar_json_data.h"
#include "play/midi/converter/midi_converter_base.h"

namespace MIDI {

// One converter serves one file.
class GuitarConverter final : public MidiConverterBase {
public:
    static constexpr std::array kLanePitches{Note_Table::F_Minor, Note_Table::G_Minor, Note_Table::A_Minor,
                                             Note_Table::B_Minor};
    static constexpr std::array kStartPitches{Note_Table::C_0, Note_Table::D_0};
    static constexpr Note_Table kEventPitch = Note_Table::C_Sharp_0;
    // A lane pitch makes a long tile between the first two velocities, else a tap.
    static constexpr int NORMAL_NOTE_VELOCITY_MAX = 49;
    static constexpr int LONG_NOTE_VELOCITY_MAX = 100;
    static constexpr int DOUBLE_NOTE_VELOCITY_MAX = 127;

    // Takes the reasons why a file failed the checks.
    using ErrorReport = std::function<void(const std::string& fileName, const std::vector<std::string>& lines)>;

    // Reports to "<fileName>.txt" in the running game's log folder.
    GuitarConverter();
    explicit GuitarConverter(ErrorReport report);

    // True when the file was read and passed the checks. A chart that failed them can still be saved.
    bool ReadMidiFile(const std::filesystem::path& midiPath, const std::string& fileName);
    bool SaveDate(const std::filesystem::path& savePath) override;
    const SW::GuitarJsonData& Chart() const { return _guitarJsonData; }

    static SW::FXSound GetFXSound(int pitch, int velocity);
    static float GetVelocityToVolume(int velocity);

private:
    using MidiConverterBase::AddCheckList;
    void AddCheckList() override;
    void NoteLineEventCallback(const NoteEvent& note, SWUtility::NoteLine line);
    void StartNoteCallback(const NoteEvent& note) { AddMarker(note, SWUtility::NoteType::Start); }
    void EventNoteCallback(const NoteEvent& note) { AddMarker(note, SWUtility::NoteType::Event); }
    void NoteSoundEventCallback(const NoteEvent& note);
    void AddMarker(const NoteEvent& note, SWUtility::NoteType type);
    void CheckTiles(const std::string& path, std::vector<std::string>& errors) const;
    void AttachSamples(const std::string& path, std::vector<std::string>& errors);

    ErrorReport _report;
    SW::GuitarJsonData _guitarJsonData;
    // The melody, at absolute ticks, until it is attached to the tiles.
    std::vector<SW::GuitarSoundInfo> _guitarSoundInfoList;
};

}  // namespace MIDI
