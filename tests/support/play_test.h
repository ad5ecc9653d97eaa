// A journey that plays songs: StartWithPlayer(); StartRun(3); Player().PlayToTheEnd();
#pragma once

#include <optional>
#include <string_view>

#include "play/chart_format/guitar_json_data.h"
#include "play/mode/guitar_game_mode.h"
#include "play/run/play_info.h"
#include "support/bot.h"
#include "support/journey_test.h"

namespace support {

// One word an eighth note from `firstTick`: "2" is a tap in lane 2, "13" a chord, "4~3" a long tile of three eighths
// (which takes their time) and "." a rest. "|" is a step point, and takes no time. Every eighth of a tile sounds.
SW::GuitarJsonData ChartOf(std::string_view rows, int firstTick = 720);

class PlayTest : public JourneyTest {
protected:
    static constexpr std::string_view kClearMode = "IngameMusicInfo::OnClickClearModeStart";
    static constexpr std::string_view kEndlessMode = "IngameMusicInfo::OnClickSpeedUpChallengeModeStart";

    // Before Start: the native tracks in place of the mixer's sources.
    void UseNativeSound(bool native);

    // Opens the song and picks the mode; the clock is running when it returns.
    void StartRun(int musicIndex, std::string_view modeButton = kClearMode);
    // The same from the panel that is showing.
    void PickMode(std::string_view modeButton = kClearMode);
    Bot& Player();
    void StepUntilResult();

    // These wait for the tables. Changes last until the next Start.
    SW::MusicInfoCSVData& SongRow(int musicIndex);
    SW::GuitarJsonData ChartOfSong(int musicIndex);
    // Its lanes are neither rotated nor mirrored.
    void ReplaceChart(int musicIndex, const SW::GuitarJsonData& chart);

    static SW::Mode::Guitar::GuitarGameMode& Mode() { return *playtest::PlayMode(); }
    static SW::PlayInfo& Record() { return *Mode()._playInfo; }

private:
    std::optional<Bot> _bot;
};

}  // namespace support
