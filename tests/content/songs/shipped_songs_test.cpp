/*
 * Checks the songs in the music table against what is shipped for them: chart, preview and score.
 * The charts are loaded as the engine's resources and passed through CheckOrder, CheckStepPoints
 * and CheckTiles, then timed by SecondsToPlay. The scores are read from the source folder and also
 * run through abc2midi. SCOPED_TRACE or the printed path names the song when a check fails.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "base/files.h"
#include "data/tables/csv_data_manager.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "frame/sound_ids/instrument_samples.h"
#include "play/chart_format/guitar_json_data.h"
#include "play/chart_format/song_timeline.h"
#include "support/fixtures/engine_test.h"
#include "support/surroundings/shell.h"
#include "support/surroundings/source_path.h"

namespace SW {
namespace {

using SWUtility::NoteLine;
using SWUtility::NoteType;
using Entries = std::vector<GuitarNoteInfo>;

constexpr int kFirstTileTick = 720;

// Indexes the first two entries and the one before the last, so the caller has to make sure that
// the chart is long enough.
void CheckOrder(const Entries& entries) {
    EXPECT_TRUE(std::ranges::is_sorted(entries, {}, &GuitarNoteInfo::StartTick));
    EXPECT_EQ(entries[0].NoteType, NoteType::Start);
    EXPECT_LT(entries[0].StartTick, kFirstTileTick);
    EXPECT_TRUE(entries[1].IsTile());
    EXPECT_EQ(entries[1].StartTick, kFirstTileTick);

    // The last tile stands alone in its row and nothing ends after it, so the end of the chart is
    // the end of this tile.
    const GuitarNoteInfo& last = entries.back();
    EXPECT_TRUE(last.IsTile());
    EXPECT_LT(entries[entries.size() - 2].StartTick, last.StartTick);
    EXPECT_EQ(std::ranges::max(entries, {}, &GuitarNoteInfo::EndTick).EndTick, last.EndTick);
}

void CheckStepPoints(const Entries& entries) {
    Entries events;
    std::ranges::copy_if(entries, std::back_inserter(events),
                         [](const auto& e) { return e.NoteType == NoteType::Event; });
    // On failure this leaves only this helper, before the indexing below; the caller goes on with
    // its next check.
    ASSERT_EQ(events.size(), 2);
    EXPECT_GE(events[0].StartTick, 960);
    // Each step point needs a tile between itself and the next mark. For the first the mark is the
    // second step point, for the second it is the last tile, which does not count itself.
    const std::array ends{events[1].StartTick, entries.back().StartTick};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(events[i].Channel, entries.back().Channel);
        EXPECT_TRUE(std::ranges::any_of(entries, [&](const GuitarNoteInfo& entry) {
            return entry.IsTile() && entry.StartTick >= events[i].StartTick && entry.StartTick < ends[i];
        }));
    }
}

void CheckTiles(const Entries& entries) {
    std::map<NoteLine, int> laneFreeFrom;
    std::map<int, int> rowEnds;
    for (const GuitarNoteInfo& tile : entries) {
        if (!tile.IsTile()) continue;
        SCOPED_TRACE(tile.StartTick);
        // The exchange stores this tile's end and returns the end of the one before in the same
        // lane, 0 for the first. A tile may start on the very tick where the previous one ends.
        // This relies on the entries being sorted.
        EXPECT_GE(tile.StartTick, std::exchange(laneFreeFrom[tile.NoteLine], tile.EndTick));
        // try_emplace keeps the end of the first tile in a row, so later tiles with the same start
        // must end with it.
        EXPECT_EQ(rowEnds.try_emplace(tile.StartTick, tile.EndTick).first->second, tile.EndTick);
        if (tile.NoteType == NoteType::Normal) {
            EXPECT_EQ(tile.Length(), kTileTicks);
        } else {
            // A long tile has to sound soon after it is touched. Calling at(0) throws if it has no
            // sounds.
            EXPECT_LT(tile.SoundInfoList.at(0).StartTick, kTileTicks);
        }
        for (const GuitarSoundInfo& sound : tile.SoundInfoList) {
            EXPECT_TRUE(sound.Sound >= FXSound::C1_1 && sound.Sound <= FXSound::C6_4);
            // Sound times count from the start of their tile, and the end is excluded.
            EXPECT_TRUE(sound.StartTick >= 0 && sound.StartTick < tile.Length());
        }
    }
    EXPECT_EQ(laneFreeFrom.size(), 4);
}

// In the clear mode, which goes one tempo step up at each step point.
float SecondsToPlay(const Entries& entries, const MusicInfoCSVData& song) {
    float seconds = 0;
    int step = 0;
    // Starting at index 2 measures from the first tile, at index 1, and leaves out the lead-in
    // before it.
    for (std::size_t i = 2; i < entries.size(); ++i) {
        const auto quarters = static_cast<float>(entries[i].StartTick - entries[i - 1].StartTick) / kTicksPerQuarter;
        // For example, one quarter at a tempo of 120 lasts 60 / 120 = 0.5 s. The stretch that
        // leads up to a step point is still counted at the old tempo, as the step goes up
        // afterwards. Two step points therefore need three tempos, or at() throws.
        seconds += quarters * 60 / song.BpmStep.at(step);
        if (entries[i].NoteType == NoteType::Event) ++step;
    }
    return seconds;
}

class ShippedSongs : public support::EngineTest {
protected:
    ShippedSongs() { CSVDataManager::Instance().LoadCSVData(); }

    static const std::vector<MusicInfoCSVData>& Songs() { return CSVDataManager::Instance().MUSICINFO; }
    static GuitarJsonData ChartOf(const MusicInfoCSVData& song) {
        const auto text = engine::LoadResource<engine::TextResource>("GuitarMode/" + song.MusicFileName);
        // A chart that fails to load is parsed as an empty text.
        return GuitarJsonData::FromJson(text ? text->text : "");
    }
};

TEST_F(ShippedSongs, ChartsKeepTheRulesThatThePlayReliesOn) {
    ASSERT_GE(Songs().size(), 24);
    for (const MusicInfoCSVData& song : Songs()) {
        SCOPED_TRACE(song.MusicFileName);
        const GuitarJsonData chart = ChartOf(song);
        // Also guards the fixed indexes in CheckOrder and CheckStepPoints.
        ASSERT_GT(chart.GuitarNoteList.size(), 50);
        CheckOrder(chart.GuitarNoteList);
        CheckStepPoints(chart.GuitarNoteList);
        CheckTiles(chart.GuitarNoteList);
        EXPECT_THAT(chart.GetUseSoundList(), testing::Each(testing::Truly(IsInstrumentSample)));
        EXPECT_THAT(SecondsToPlay(chart.GuitarNoteList, song), testing::AllOf(testing::Ge(45), testing::Le(90)));
    }
}

TEST_F(ShippedSongs, TheFirstHasSingleTapsOnly) {
    std::set<int> rows;
    for (const GuitarNoteInfo& entry : ChartOf(Songs().at(0)).GuitarNoteList) {
        EXPECT_NE(entry.NoteType, NoteType::Long);
        // The insertion fails if another tile already starts on this tick, which means two tiles
        // in one row.
        if (entry.IsTile()) EXPECT_TRUE(rows.insert(entry.StartTick).second) << entry.StartTick;
    }
}

// The player of the scores only warns of a short bar or an unknown chord, and then plays on out of step.
TEST_F(ShippedSongs, EveryBarIsCompleteAndEveryChordKnown) {
    for (const MusicInfoCSVData& song : Songs()) {
        const std::filesystem::path score = support::SourcePath("content/songs/" + song.MusicFileName + ".abc");
        const std::string report = support::RunShell(fmt::format("abc2midi '{}' -o /dev/null", score.string())).out;
        // Needed beside the check for warnings: if abc2midi did not run, its report would have no
        // warnings either. The MIDI file itself is thrown away.
        EXPECT_THAT(report, testing::HasSubstr("writing MIDI file")) << score;
        EXPECT_THAT(report, testing::Not(testing::ContainsRegex("Warning|Error"))) << score;
    }
}

TEST_F(ShippedSongs, EachHasAPreviewAtItsTempoAndOnItsInstrument) {
    for (const MusicInfoCSVData& song : Songs()) {
        SCOPED_TRACE(song.MusicFileName);
        const auto preview = engine::LoadResource<engine::AudioClip>(
            fmt::format("Media/{}/{}_prev", song.PrevMusicBundleName, song.MusicFileName));
        ASSERT_TRUE(preview);
        // That is, between 10 and 15 seconds.
        EXPECT_NEAR(preview->Length(), 12.5, 2.5);

        const auto score = base::ReadFile(support::SourcePath("content/songs/" + song.MusicFileName + ".abc"));
        // MIDI programs counted from 0: 0 is the grand piano and 24 the nylon-string guitar.
        const int program = song.instrumentType == InstrumentType::PIANO ? 0 : 24;
        // The line break belongs to the match, so that a tempo of 12 is not found in a score
        // marked 120.
        EXPECT_THAT(score.value_or(""), testing::HasSubstr(fmt::format("Q:1/4={}\n", song.StartBpm())));
        EXPECT_THAT(score.value_or(""), testing::HasSubstr(fmt::format("%%MIDI program {}\n", program)));
    }
}

}  // namespace
}  // namespace SW
