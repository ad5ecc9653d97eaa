// Short runs that end at the screens around them. The device is online, and the song has six tiles, two for each star.
#pragma once

#include <string_view>

#include "data/player/data_manager.h"
#include "engine/core/service.h"
#include "frame/utility/global_value_utility.h"
#include "sdk/ads/local_advertisements.h"
#include "sdk/common/error.h"
#include "support/driving/ads.h"
#include "support/fixtures/play_test.h"

namespace support {

using SWUtility::GlobalValueUtility;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RunScreensTest : public PlayTest {
protected:
    using AdBehaviour = sdk::LocalAdvertisements::Behaviour;

    static constexpr int kTutorialSong = 1;
    static constexpr int kSong = 4;
    static constexpr std::string_view kToLobby = "IngameResultUI::OnClickLobby";

    // The player is at the start of level 2, and stands in the lobby.
    void Begin(const PlayerEdit& edit = [](auto&) {}) {
        Launch(edit);
        ShortenSongs();
    }
    // As Begin, but the game has only just started.
    void Launch(const PlayerEdit& edit = [](auto&) {}) {
        setup.options.network = platform::NetworkMode::On;
        StartWithPlayer([edit](auto& player) {
            player.Level = 2;
            edit(player);
        });
    }
    void ShortenSongs() {
        for (const int song : {kTutorialSong, kSong, kSong + 1}) {
            ReplaceChart(song, ChartOf("1 2 | 3 4 | 1 2"));
            SongRow(song).BonusTiles = 4;
        }
    }
    // For Begin: the song's bonus time is used up and its endless mode open.
    static void Cleared(SW::GameData::PlayerInfoData& player) {
        player.MusicInfo.SetMusicInfo(kSong, 3, 0, 5, false, false);
    }

    void LoseWithOneStar() {
        Player().PlayUntil([] { return Record().GetStar > 0; });
        Game().Step(2);
        Player().ignores = [](const auto&) { return true; };
        Player().PlayToTheEnd();
        Player().ignores = {};
    }
    // For a scene that loads again.
    void StepUntilNextPanel() { StepUntilButton(kClearMode); }

    static void MakeAds(AdBehaviour behaviour) { engine::Service<sdk::LocalAdvertisements>().behaviour = behaviour; }
};

}  // namespace support
