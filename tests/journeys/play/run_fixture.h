// Runs of short made-up charts, on either audio path.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "data/player/data_manager.h"
#include "play/notes/guitar_note_base.h"
#include "support/fixtures/play_test.h"

namespace run_journeys {

using support::ChartOf;
using SW::Mode::Guitar::GuitarGameMode;
using EndType = GuitarGameMode::GameEndType;

class Run : public support::PlayTest {
protected:
    // Not the first song, whose run is the tutorial.
    static constexpr int kSong = 2;
    static constexpr float kTileHeight = 322;

    // A song that was cleared before has no bonus time, and its endless mode is open.
    void Prepare(const SW::GuitarJsonData& chart, bool clearedBefore = false) {
        StartWithPlayer([=](auto& player) {
            if (clearedBefore) player.MusicInfo.SetMusicInfo(kSong, 3, 0, 1, false, false);
        });
        ReplaceChart(kSong, chart);
        SongRow(kSong).BpmStep = {120, 130, 140, 150};
    }

    void PlayUntilScore(int score) {
        Player().PlayUntil([=] { return Record().Score >= score; });
    }

    static const SW::GameData::MusicInfo& SavedSong() {
        return SW::DataManager::PlayerInfo().MusicInfo.GetOrAddMusicInfo(kSong);
    }

    // Pixels from the judgement line up to the foot of the next tile.
    static float HeightOfNextTile() {
        return (Mode().Field().FirstPendingTile()->NoteGroup()->WorldPosition().y + 6.4f) * 100;
    }

    static playtest::ShownTile ValidTile() {
        const auto tiles = playtest::ShownTiles();
        const auto valid = std::ranges::find(tiles, true, &playtest::ShownTile::valid);
        if (valid == tiles.end()) throw std::runtime_error("no tile is valid");
        return *valid;
    }

    void TapBesideTheNextTile() {
        StepUntil([] { return HeightOfNextTile() < 2 * kTileHeight; });
        const playtest::ShownTile tile = ValidTile();
        Game().Tap(tile.rect.Center() + base::Vec2(tile.lane < 2 ? 360 : -360, 0));
    }
};

class RunOnEitherPath : public Run, public testing::WithParamInterface<bool> {
protected:
    RunOnEitherPath() { UseNativeSound(GetParam()); }
};

}  // namespace run_journeys
