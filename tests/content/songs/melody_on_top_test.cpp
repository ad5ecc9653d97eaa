// The melody stays on top of the notes that make each tap heard, and clear of what went before, reckoned from every
// chart and its samples as the game lets each note go.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/tables/csv_data_manager.h"
#include "engine/resources.h"
#include "play/chart_format/guitar_json_data.h"
#include "support/fixtures/engine_test.h"
#include "tap_levels/chart_sound.h"

namespace SW {
namespace {

class MelodyOnTop : public support::EngineTest {
protected:
    MelodyOnTop() { CSVDataManager::Instance().LoadCSVData(); }
};

// No fill note is softer, so that each tap answers.
constexpr float kSoftestFill = 0.15F;
// Seconds of melody time. A fill note at 0.15 stands over a held melody note that has faded by more than 22 dB, as in
// the slow guitar songs, Amazing Grace above all.
constexpr double kSongUnderFill = 2.5;
constexpr double kAllUnderFill = 7;
constexpr double kAllUnderAccompaniment = 132.8;

// Of melody time: where two notes within 12 dB of the loudest are a semitone apart, the harmony blurs. A note let go
// falls 12 dB in 0.12 s on the piano and 0.24 s on the guitar, and in the fastest runs the one before is still heard:
// the songs give 4.4% in all, and the Turkish March 16.3%; held oom-pah chords gave 5.2% and 21.6%.
constexpr double kSongBlur = 0.3;
constexpr double kAllBlur = 0.05;
constexpr int kSongAudibleNotes = 5;
constexpr int kAllAudibleNotes = 3;

TEST_F(MelodyOnTop, FillNotesSeldomSoundAboveTheMelodyNotesEndClearlyAndLongNotesSoundToTheirEnd) {
    tap_levels::ChartFigures all;
    for (const MusicInfoCSVData& song : CSVDataManager::Instance().MUSICINFO) {
        SCOPED_TRACE(song.MusicFileName);
        const auto text = engine::LoadResource<engine::TextResource>("GuitarMode/" + song.MusicFileName);
        const auto entries = GuitarJsonData::FromJson(text ? text->text : "").GuitarNoteList;
        ASSERT_FALSE(entries.empty());
        tap_levels::Envelopes envelopes(song.instrumentType == InstrumentType::PIANO ? "Piano" : "ClassicGuitar");
        ASSERT_GT(envelopes.ReleaseSeconds(), 0);
        for (const tap_levels::Strike& strike :
             tap_levels::StrikesOf(entries, song.BpmStep, envelopes.ReleaseSeconds())) {
            if (strike.voice == tap_levels::Voice::Fill) EXPECT_GE(strike.volume, kSoftestFill - 1e-6F);
        }
        const tap_levels::ChartFigures figures = tap_levels::MeasureChart(entries, song.BpmStep, envelopes);
        EXPECT_LE(figures.underFillSeconds, kSongUnderFill);
        EXPECT_EQ(figures.longTilesSilent, 0);
        EXPECT_LE(figures.blurSeconds, kSongBlur * figures.melodySeconds);
        EXPECT_LE(figures.MedianAudibleNotes(), kSongAudibleNotes);
        all.Add(figures);
    }
    EXPECT_LE(all.underFillSeconds, kAllUnderFill);
    EXPECT_LE(all.underAccompanimentSeconds, kAllUnderAccompaniment);
    // Samples faded over their whole length held 16 of the 364.
    EXPECT_GT(all.longTiles, 300);
    EXPECT_GE(all.longTilesHeld, 0.75 * all.longTiles);
    // No song is made staccato.
    EXPECT_GE(all.longMelodyNotesHeld, 0.75 * all.longMelodyNotes);
    EXPECT_LE(all.blurSeconds, kAllBlur * all.melodySeconds);
    EXPECT_LE(all.MedianAudibleNotes(), kAllAudibleNotes);
}

}  // namespace
}  // namespace SW
