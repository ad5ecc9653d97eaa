/*
 * Converts small MIDI files, written out here byte by byte, into charts, first through
 * GuitarConverter and then through the midi2chart command. The checks cover the JSON written, the
 * log of a note that belongs to no tile, and the command's exit status.
 */
#include <cstdlib>

#include "base/files.h"
#include "play/midi/converter/guitar_converter.h"
#include "play/midi/midi_bytes.h"
#include "support/fixtures/engine_test.h"

namespace MIDI {
namespace {

// A start mark, a long tile in lane 1 with two notes, and a tap in lane 4 whose note starts where the long tile ends.
const std::string kTwoTiles = MidiHeader() + MidiTrack(
                                                 "00 90 18 58  01 18 00  00 11 3C  00 40 69  83 00 55 7D  "
                                                 "60 11 00  00 80 40 00  00 55 00  00 90 17 78  00 3C 5F  "
                                                 "81 70 17 00  00 3C 00");
// The note is on another channel than the tile.
const std::string kNoteWithoutTile = MidiHeader() + MidiTrack("00 90 11 20  00 91 3C 64  0A 3C 00  00 90 11 00");

class ChartConverter : public support::EngineTest {
protected:
    // Each call replaces the same song.mid, so a file has to be used before the next one is saved.
    std::filesystem::path Save(const std::string& bytes) {
        base::ReplaceFile(dataFolder / "song.mid", bytes);
        return dataFolder / "song.mid";
    }
};

TEST_F(ChartConverter, AttachesEachNoteToTheTileItStartsIn) {
    GuitarConverter converter;
    ASSERT_TRUE(converter.ReadMidiFile(Save(kTwoTiles), "song"));
    ASSERT_TRUE(converter.SaveDate(dataFolder / "new/song.json"));

    std::string json = base::ReadFile(dataFolder / "new/song.json").value();
    const auto chart = SW::GuitarJsonData::FromJson(json);
    // Drops spaces, line breaks and quotes so that the comparison does not depend on how the JSON
    // is laid out.
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n' || c == '"'; });
    // Times inside a tile count from its start. The second note sounds at tick 385, as 83 00
    // stands for a wait of 3 * 128 = 384 after tick 1, and is listed at 384 in the tile that
    // begins at 1. The tap lasts 81 70, or 128 + 112 = 240 ticks, from 481 to 721.
    EXPECT_EQ(json,
              "{GuitarNoteList:["
              "{Channel:0,SoundGroupIndex:0,NoteLine:0,NoteType:1,StartTick:0,EndTick:1,SoundInfoList:["
              "{Channel:0,Sound:3,StartTick:0,EndTick:1,Volume:1.0,EndSound:0}]},"
              "{Channel:0,SoundGroupIndex:0,NoteLine:1,NoteType:3,StartTick:1,EndTick:481,SoundInfoList:["
              "{Channel:0,Sound:299,StartTick:0,EndTick:480,Volume:0.5,EndSound:0},"
              "{Channel:0,Sound:524,StartTick:384,EndTick:480,Volume:0.8,EndSound:0}]},"
              "{Channel:0,SoundGroupIndex:0,NoteLine:4,NoteType:2,StartTick:481,EndTick:721,SoundInfoList:["
              "{Channel:0,Sound:254,StartTick:0,EndTick:240,Volume:0.95,EndSound:0}]}]}");
    EXPECT_EQ(chart.GuitarNoteList[1].GetNoteScorePoint(), 4);
    // One for each sound in the chart: 3, 299, 524 and 254.
    EXPECT_EQ(chart.GetUseSoundList().size(), 4);
}

TEST_F(ChartConverter, LogsANoteThatHasNoTile) {
    EXPECT_FALSE(GuitarConverter().ReadMidiFile(Save(kNoteWithoutTile), "song"));
    EXPECT_THAT(
        base::ReadFile(dataFolder / "Log/song.txt").value_or(""),
        testing::HasSubstr("재생노트가 없음! SoundInfo StartTick : 0 / Sound : C3_6 / Volume : 1 / filePath : "));
}

TEST_F(ChartConverter, TheCommandTellsTheOutcomeByItsStatus) {
    struct Case {
        std::string midi, output;
        int status;
    };
    // The command is looked for beside the running test program, so the working directory does not
    // matter.
    const auto tool = std::filesystem::read_symlink("/proc/self/exe").replace_filename("midi2chart");
    // Status 1 means converted with something to report, so the chart still exists. Status 2 means
    // no chart: the first such case is a file cut off after 30 bytes, the second an output path
    // below song.mid, which is a file and not a folder.
    for (const auto& [midi, output, status] :
         {Case{kTwoTiles, "good.json", 0}, Case{kNoteWithoutTile, "odd.json", 1},
          Case{kTwoTiles.substr(0, 30), "cut.json", 2}, Case{kTwoTiles, "song.mid/blocked.json", 2}}) {
        const std::string command =
            "'" + tool.string() + "' " + Save(midi).string() + " " + (dataFolder / output).string();
        const int outcome = std::system(command.c_str());
        // std::system returns a wait status, from which the exit code has to be taken. If the
        // command were missing, the shell would give 127, which matches no case.
        EXPECT_EQ(WEXITSTATUS(outcome), status) << output;
        EXPECT_EQ(std::filesystem::exists(dataFolder / output), status != 2) << output;
    }
}

}  // namespace
}  // namespace MIDI
