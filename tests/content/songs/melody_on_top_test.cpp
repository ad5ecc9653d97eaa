// The melody stays on top of the notes that make each tap heard, reckoned from every chart and its samples.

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

// Seconds of melody time. A fill note voiced no softer than 0.15 stands over a held melody note that has faded by more
// than 22 dB, as in the slow guitar songs; fill notes at 0.9 give far more.
constexpr double kSongUnderFill = 2.5;
constexpr double kAllUnderFill = 9.5;
constexpr double kAllUnderAccompaniment = 132.8;

TEST_F(MelodyOnTop, FillNotesSeldomSoundAboveTheMelodyAndLongTilesSoundToTheirEnd) {
    double underFill = 0;
    double underAccompaniment = 0;
    int longTiles = 0;
    int held = 0;
    for (const MusicInfoCSVData& song : CSVDataManager::Instance().MUSICINFO) {
        SCOPED_TRACE(song.MusicFileName);
        const auto text = engine::LoadResource<engine::TextResource>("GuitarMode/" + song.MusicFileName);
        const auto entries = GuitarJsonData::FromJson(text ? text->text : "").GuitarNoteList;
        ASSERT_FALSE(entries.empty());
        tap_levels::Envelopes envelopes(song.instrumentType == InstrumentType::PIANO ? "Piano" : "ClassicGuitar");
        const tap_levels::ChartFigures figures = tap_levels::MeasureChart(entries, song.BpmStep, envelopes);
        EXPECT_LE(figures.underFillSeconds, kSongUnderFill);
        EXPECT_EQ(figures.longTilesSilent, 0);
        underFill += figures.underFillSeconds;
        underAccompaniment += figures.underAccompanimentSeconds;
        longTiles += figures.longTiles;
        held += figures.longTilesHeld;
    }
    EXPECT_LE(underFill, kAllUnderFill);
    EXPECT_LE(underAccompaniment, kAllUnderAccompaniment);
    // Samples faded over their whole length held 16 of the 364.
    EXPECT_GT(longTiles, 300);
    EXPECT_GE(held, 0.75 * longTiles);
}

}  // namespace
}  // namespace SW
