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

// Seconds of melody time. Fill notes at 0.9 give 88 s and 223 s; with none raised, the accompaniment alone gives
// 12 s and 141 s, much of it a bass that rings on under a held melody note.
constexpr double kSongUnderFill = 4;
constexpr double kAllUnderFill = 20;
constexpr double kAllUnderAccompaniment = 200;

TEST_F(MelodyOnTop, FillNotesSeldomSoundAboveTheMelody) {
    double underFill = 0;
    double underAccompaniment = 0;
    for (const MusicInfoCSVData& song : CSVDataManager::Instance().MUSICINFO) {
        SCOPED_TRACE(song.MusicFileName);
        const auto text = engine::LoadResource<engine::TextResource>("GuitarMode/" + song.MusicFileName);
        const auto entries = GuitarJsonData::FromJson(text ? text->text : "").GuitarNoteList;
        ASSERT_FALSE(entries.empty());
        tap_levels::Envelopes envelopes(song.instrumentType == InstrumentType::PIANO ? "Piano" : "ClassicGuitar");
        const tap_levels::ChartFigures figures = tap_levels::MeasureChart(entries, song.BpmStep, envelopes);
        EXPECT_LE(figures.underFillSeconds, kSongUnderFill);
        underFill += figures.underFillSeconds;
        underAccompaniment += figures.underAccompanimentSeconds;
    }
    EXPECT_LE(underFill, kAllUnderFill);
    EXPECT_LE(underAccompaniment, kAllUnderAccompaniment);
}

}  // namespace
}  // namespace SW
