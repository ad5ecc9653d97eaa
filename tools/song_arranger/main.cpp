// song_arranger IN.mid MARKED.mid SAMPLES TEMPOS
// Takes what abc2midi made of a song. MARKED.mid adds the lane, start and event marks that midi2chart reads. SAMPLES
// is the folder of the instruments' sample folders, against which the notes that make a tap heard are voiced, and
// TEMPOS the song's tempos from its start and after each step point, as "120,128,136".

#include <cstdio>

#include <fmt/format.h>

#include "base/files.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "play/midi/converter/guitar_converter.h"
#include "song_arranger/accents.h"
#include "song_arranger/midi_writer.h"
#include "song_arranger/tiles.h"

namespace songs {
namespace {

using MIDI::GuitarConverter;

constexpr int kLeadInTicks = 720;
// Apart from the melody's channel, or an event entry would take the notes of the tile beside it.
constexpr int kEventChannel = 1;
// The converter gives a mark of this velocity a sample that exists.
constexpr int kMarkVelocity = 88;
constexpr int kPianoProgram = 0;

std::filesystem::path InstrumentFolder(const std::filesystem::path& samples, const Score& score) {
    return samples / (score.program == kPianoProgram ? "Piano" : "ClassicGuitar");
}

std::vector<Note> Music(const Score& score) {
    std::vector<Note> notes = score.accompaniment;
    notes.insert(notes.end(), score.melody.begin(), score.melody.end());
    return notes;
}

std::vector<Note> MusicWithMarks(const Score& score, const std::vector<Row>& rows) {
    std::vector<Note> notes = Music(score);
    for (const Row& row : rows) {
        const int velocity =
            row.IsLong() ? GuitarConverter::LONG_NOTE_VELOCITY_MAX : GuitarConverter::NORMAL_NOTE_VELOCITY_MAX;
        for (const int lane : row.lanes) {
            notes.push_back({row.start, row.end, PitchOf(GuitarConverter::kLanePitches[lane]), velocity});
        }
    }
    for (const int tick : StepTicks(score, rows)) {
        notes.push_back(
            {tick, tick + kTileTicks / 2, PitchOf(GuitarConverter::kEventPitch), kMarkVelocity, kEventChannel});
    }
    for (Note& note : notes) {
        note.start += kLeadInTicks;
        note.end += kLeadInTicks;
    }
    notes.push_back({0, kTileTicks, PitchOf(GuitarConverter::kStartPitches.front()), kMarkVelocity});
    return notes;
}

}  // namespace
}  // namespace songs

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "Usage: song_arranger IN.mid MARKED.mid SAMPLES TEMPOS\n");
        return 2;
    }
    try {
        std::vector<double> tempos;
        for (const std::string& tempo : base::Split(argv[4], ',')) tempos.push_back(base::Parse<double>(tempo));
        songs::Score score = songs::ReadScore(argv[1]);
        const std::vector<songs::Row> rows = songs::LayTiles(score);
        songs::HoldUnderThePedal(score);
        const songs::Timeline timeline(songs::StepTicks(score, rows), tempos);
        const std::filesystem::path samples = songs::InstrumentFolder(argv[3], score);
        songs::SampleLevels levels(samples);
        std::vector<int> rowStarts;
        for (const songs::Row& row : rows) rowStarts.push_back(row.start);
        songs::Listener listener(samples, timeline, rowStarts);
        songs::AccentAccompanimentTaps(score, rows, timeline, levels, listener);
        base::ReplaceFile(
            argv[2], songs::WriteMidi(songs::MusicWithMarks(score, rows), score.microsecondsPerQuarter, score.program));
    } catch (const std::exception& error) {
        fmt::print(stderr, "song_arranger: {}: {}\n", argv[1], error.what());
        return 1;
    }
}
