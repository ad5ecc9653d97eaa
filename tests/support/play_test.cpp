/*
 * Turns short strings into charts and plays songs with a bot. A chart is put in under the resource
 * path of its song, so the game loads it like a packaged one. That has to happen before the song
 * is opened, while the song's row must wait for the tables.
 */
#include "support/play_test.h"

#include <algorithm>

#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "data/tables/csv_data_manager.h"
#include "engine/resources.h"
#include "play/sound_ids/instrument_samples.h"

namespace support {
namespace {

using SW::kTileTicks;
using SWUtility::NoteType;

// Three eighths from tick 720 give a long tile that ends at 720 + 3 * kTileTicks and holds three
// sounds, one after the other; a single eighth gives a normal tile with one.
SW::GuitarNoteInfo TileOf(int lane, int tick, int eighths) {
    SW::GuitarNoteInfo tile{.NoteLine = static_cast<SWUtility::NoteLine>(lane),
                            .NoteType = eighths > 1 ? NoteType::Long : NoteType::Normal,
                            .StartTick = tick,
                            .EndTick = tick + eighths * kTileTicks};
    for (int start = 0; start < tile.Length(); start += kTileTicks) {
        tile.SoundInfoList.push_back(
            {.Sound = SW::SampleFor(60, 100), .StartTick = start, .EndTick = start + kTileTicks, .Volume = 0.8f});
    }
    return tile;
}

std::string ChartPath(const SW::MusicInfoCSVData& song) {
    return "GuitarMode/" + song.MusicFileName;
}

}  // namespace

SW::GuitarJsonData ChartOf(std::string_view rows, int firstTick) {
    // The start note lies one eighth before the first tile, but never before tick 0.
    SW::GuitarJsonData chart{{{.NoteType = NoteType::Start, .StartTick = std::max(firstTick - kTileTicks, 0)}}};
    int tick = firstTick;
    // With k for kTileTicks, "2 13 . 4~3" from 720 puts lane 2 at 720, lanes 1 and 3 at 720 + k,
    // nothing at 720 + 2k, and lane 4 from 720 + 3k to 720 + 6k.
    for (const std::string& word : base::Split(rows, ' ')) {
        if (word == "|") {
            chart.GuitarNoteList.push_back({.NoteType = NoteType::Event, .StartTick = tick, .EndTick = tick});
            continue;
        }
        const auto tie = word.find('~');
        const int eighths = tie == std::string::npos ? 1 : base::Parse<int>(word.substr(tie + 1));
        // Without a tie the whole word is lanes, one digit each, so a chord's tiles share their
        // tick and length.
        for (const char lane : word.substr(0, tie)) {
            if (lane != '.') chart.GuitarNoteList.push_back(TileOf(lane - '0', tick, eighths));
        }
        tick += eighths * kTileTicks;
    }
    return chart;
}

void PlayTest::UseNativeSound(bool native) {
    // The setting is the reverse of the argument: native sound means proAudio off.
    setup.options.settings.emplace_back(native ? "proAudio=false" : "proAudio=true");
}

void PlayTest::StartRun(int musicIndex, std::string_view modeButton) {
    OpenSong(Game(), musicIndex);
    PickMode(modeButton);
}

void PlayTest::PickMode(std::string_view modeButton) {
    // A bot keeps its fingers and the driver it was made with, so each run begins without one.
    _bot.reset();
    Click(modeButton);
    StepUntil([] { return Mode().IsPlaying(); });
}

Bot& PlayTest::Player() {
    // Made at the first call of a run and kept, since later calls must know which fingers are
    // still down.
    return _bot ? *_bot : _bot.emplace(Game());
}

void PlayTest::StepUntilResult() {
    StepUntil([] { return Mode().MusicState() == SWUtility::BGMState::State_End; });
}

SW::MusicInfoCSVData& PlayTest::SongRow(int musicIndex) {
    // A song in play means that the tables are loaded already; otherwise reaching the lobby
    // ensures it.
    if (!playtest::PlayMode()) StepUntilScene("Lobby");
    // Songs count from 1 and rows from 0, so song 3 is row 2. An index out of range throws.
    return SW::CSVDataManager::Instance().MUSICINFO.at(musicIndex - 1);
}

SW::GuitarJsonData PlayTest::ChartOfSong(int musicIndex) {
    return SW::GuitarJsonData::FromJson(
        engine::LoadResource<engine::TextResource>(ChartPath(SongRow(musicIndex)))->text);
}

void PlayTest::ReplaceChart(int musicIndex, const SW::GuitarJsonData& chart) {
    // This is the live row, not a copy, so the game sees the change below.
    SW::MusicInfoCSVData& song = SongRow(musicIndex);
    song.MirrorOption = static_cast<SWUtility::NoteMirrorType>(-1);
    engine::Global<engine::Resources>().OverrideText(ChartPath(song), chart.ToJson());
}

}  // namespace support
