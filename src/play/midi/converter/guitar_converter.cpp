/*
 * Registers a callback for each lane, marker and melody pitch and lets the base class feed them
 * the notes of a file. Lane and marker notes become chart entries at once. Melody notes wait in a
 * list, because their tile may only turn up later in the walk, and AttachSamples hands them out
 * afterwards. The errors of both checks are reported together, and SaveDate sorts the chart before
 * writing it.
 */
#include "play/midi/converter/guitar_converter.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/console.h"
#include "base/files.h"
#include "frame/sound_ids/instrument_samples.h"

namespace MIDI {
namespace {

using SW::GuitarNoteInfo;
using SW::GuitarSoundInfo;
using SWUtility::NoteLine;
using SWUtility::NoteType;

constexpr std::array kBassPitches{Note_Table::E_0, Note_Table::F_0, Note_Table::G_0, Note_Table::A_0, Note_Table::B_0};
constexpr Note_Table kLowestMelodyPitch = Note_Table::C_1;
constexpr Note_Table kHighestMelodyPitch = Note_Table::C_6;

// This table and the next two are read by binary search, so their values must stay in ascending
// order.
constexpr std::array PERCENT60_VOLUME_VALUE{121, 124};
constexpr std::array PERCENT80_VOLUME_VALUE{81, 83, 85, 87, 89, 122, 125};
constexpr std::array PERCENT100_VOLUME_VALUE{82, 84, 86, 88, 90, 123, 126, 127};
// Upper ends of the velocity bands; each band starts where the one before it ends, the first at 0.
constexpr std::array VELOCITY_VOLUME_VALUE{100, 110, 120};

GuitarSoundInfo SampleOf(const NoteEvent& note) {
    return {.Channel = note.channel,
            .Sound = GuitarConverter::GetFXSound(note.pitch, note.startVelocity),
            .StartTick = note.startPosition,
            .EndTick = note.endPosition,
            .Volume = GuitarConverter::GetVelocityToVolume(note.startVelocity)};
}

GuitarNoteInfo EntryOf(const NoteEvent& note, NoteType type, NoteLine line) {
    return {.Channel = note.channel,
            .NoteLine = line,
            .NoteType = type,
            .StartTick = note.startPosition,
            .EndTick = note.endPosition};
}

// Makes the ticks relative to the entry: a sample at 600 to 720 in an entry that starts at 480 is
// stored as 120 to 240. The sample is a copy, so the caller's keeps its absolute ticks.
void Attach(GuitarSoundInfo sample, GuitarNoteInfo& entry) {
    sample.StartTick -= entry.StartTick;
    sample.EndTick -= entry.StartTick;
    entry.SoundInfoList.push_back(sample);
}

}  // namespace

GuitarConverter::GuitarConverter(ErrorReport report) : _report(std::move(report)) {
    // The pitches must be registered before a file is read, since the base class ignores notes of
    // other pitches.
    AddCheckList();
}

void GuitarConverter::AddCheckList() {
    for (int lane = 0; lane < std::ssize(kLanePitches); ++lane) {
        AddCheckList(kLanePitches[lane], [this, lane](const NoteEvent& note) {
            // The order of kLanePitches decides the lines: F_Minor gives line value 1 and B_Minor
            // gives 4.
            NoteLineEventCallback(note, static_cast<NoteLine>(lane + 1));
        });
    }
    for (const Note_Table pitch : kStartPitches) {
        AddCheckList(pitch, std::bind_front(&GuitarConverter::StartNoteCallback, this));
    }
    AddCheckList(kEventPitch, std::bind_front(&GuitarConverter::EventNoteCallback, this));

    const auto addMelody = std::bind_front(&GuitarConverter::NoteSoundEventCallback, this);
    // From C_1 to C_6 every pitch is melody, but below that only these five are. F_Sharp_0, for
    // example, has no callback and is dropped.
    for (const Note_Table pitch : kBassPitches) AddCheckList(pitch, addMelody);
    for (int pitch = PitchOf(kLowestMelodyPitch); pitch <= PitchOf(kHighestMelodyPitch); ++pitch) {
        AddCheckList(static_cast<Note_Table>(pitch), addMelody);
    }
}

void GuitarConverter::NoteLineEventCallback(const NoteEvent& note, NoteLine line) {
    // Velocities 50 to 100 make a long tile; 49 and 101 both make a normal one.
    const bool isLong = note.startVelocity > NORMAL_NOTE_VELOCITY_MAX && note.startVelocity <= LONG_NOTE_VELOCITY_MAX;
    _guitarJsonData.GuitarNoteList.push_back(EntryOf(note, isLong ? NoteType::Long : NoteType::Normal, line));
}

void GuitarConverter::NoteSoundEventCallback(const NoteEvent& note) {
    _guitarSoundInfoList.push_back(SampleOf(note));
}

void GuitarConverter::AddMarker(const NoteEvent& note, NoteType type) {
    // A marker brings its own sound, which is attached here at tick 0 and does not pass through
    // the melody list.
    Attach(SampleOf(note), _guitarJsonData.GuitarNoteList.emplace_back(EntryOf(note, type, NoteLine::None)));
}

SW::FXSound GuitarConverter::GetFXSound(int pitch, int velocity) {
    if (!SW::VelocityBandsOf(pitch).empty()) return SW::SampleFor(pitch, velocity);
    // The event pitch has no recording of its own: its id is the velocity's place among a full set of bands.
    return SW::FXSound::None + SW::DescribeSample(SW::SampleFor(PitchOf(Note_Table::E_1), velocity)).value().bandIndex;
}

// Velocities in the three tables have a fixed volume, and they win over the bands: 81 gives 0.8,
// not 0.81. Elsewhere the volume climbs from 0 to 1 within each band, so 50 gives 0.5, 100 gives 1
// and 105 gives (105 - 100) / (110 - 100) = 0.5. The tables cover 121 to 127, which leaves 0 for
// values above the MIDI range.
float GuitarConverter::GetVelocityToVolume(int velocity) {
    if (std::ranges::binary_search(PERCENT60_VOLUME_VALUE, velocity)) return 0.6f;
    if (std::ranges::binary_search(PERCENT80_VOLUME_VALUE, velocity)) return 0.8f;
    if (std::ranges::binary_search(PERCENT100_VOLUME_VALUE, velocity)) return 1.0f;
    int lower = 0;
    for (const int upper : VELOCITY_VOLUME_VALUE) {
        if (velocity <= upper) return static_cast<float>(velocity - lower) / static_cast<float>(upper - lower);
        lower = upper;
    }
    return 0;
}

bool GuitarConverter::ReadMidiFile(const std::filesystem::path& midiPath, const std::string& fileName) {
    _guitarJsonData.Clear();
    // The callbacks run inside this call and fill both lists. A file that cannot be read returns
    // here without calling the report.
    if (!MidiConverterBase::ReadMidiFile(midiPath)) return false;

    std::vector<std::string> errors;
    CheckTiles(midiPath.string(), errors);
    AttachSamples(midiPath.string(), errors);
    for (const std::string& error : errors) base::console::Error(error);
    if (!errors.empty()) _report(fileName, errors);
    return errors.empty();
}

void GuitarConverter::CheckTiles(const std::string& path, std::vector<std::string>& errors) const {
    const auto& entries = _guitarJsonData.GuitarNoteList;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Only start entries may have no length; event entries are checked like tiles. The index
        // in the message counts from 0 in the order of reading, as nothing is sorted yet.
        if (entries[i].NoteType == NoteType::Start || entries[i].Length() > 0) continue;
        errors.push_back(fmt::format("{}번째 노트 상태 불량 StartTick : {} / EndTick : {} / filePath : {}", i,
                                     entries[i].StartTick, entries[i].EndTick, path));
    }
}

void GuitarConverter::AttachSamples(const std::string& path, std::vector<std::string>& errors) {
    auto& entries = _guitarJsonData.GuitarNoteList;
    for (std::size_t i = 0; i < _guitarSoundInfoList.size(); ++i) {
        const GuitarSoundInfo& sample = _guitarSoundInfoList[i];
        const std::string name = SW::FXSoundName(sample.Sound);
        base::console::Info(fmt::format("{} index {} {}", i, name, sample.Volume));

        // The end tick is exclusive, so of two tiles at 480 to 960 and 960 to 1440 only the second
        // takes a sample at 960. Only the sample's start counts; it may end after its tile. If
        // several entries fit, the first one read wins, and event entries can match too.
        const auto tile = std::ranges::find_if(entries, [&](const GuitarNoteInfo& entry) {
            return entry.NoteType != NoteType::Start && entry.Channel == sample.Channel &&
                   entry.StartTick <= sample.StartTick && sample.StartTick < entry.EndTick;
        });
        if (tile != entries.end()) {
            Attach(sample, *tile);
        } else {
            errors.push_back(
                fmt::format("재생노트가 없음! SoundInfo StartTick : {} / Sound : {} / Volume : {} / filePath : {}",
                            sample.StartTick, name, sample.Volume, path));
        }
    }
}

bool GuitarConverter::SaveDate(const std::filesystem::path& savePath) {
    // Entries are added at their note-off and track by track, so they are not in order of start: a
    // tile at 0 to 960 comes after one at 480 to 600. The stable sort keeps the reading order
    // where starts are equal.
    std::ranges::stable_sort(_guitarJsonData.GuitarNoteList, {}, &GuitarNoteInfo::StartTick);
    for (GuitarNoteInfo& entry : _guitarJsonData.GuitarNoteList) {
        std::ranges::stable_sort(entry.SoundInfoList, {}, &GuitarSoundInfo::StartTick);
    }
    try {
        // Errors from building the text and from writing it both end in the handler below.
        base::ReplaceFile(savePath, _guitarJsonData.ToJson());
        return true;
    } catch (const std::exception& error) {
        base::console::Error(std::string("Error : ") + error.what());
        return false;
    }
}

}  // namespace MIDI
