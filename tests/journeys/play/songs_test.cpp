/*
 * Plays each song of the table on both audio paths, from the start to the result, and compares the
 * saved record with the sum of the chart's points. The songs are counted while the tests are
 * registered, before any game runs, and are taken to be numbered from 1 without gaps.
 */
#include <fstream>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "data/player/data_manager.h"
#include "play/sound/sound_manager.h"
#include "support/fixtures/play_test.h"
#include "support/surroundings/source_path.h"

namespace {

// Read from the table's source, so that a new song is played too.
int SongCount() {
    constexpr int kHeaderLines = 2;
    std::ifstream table(support::SourcePath("content/tables/MusicInfo.csv"));
    int lines = 0;
    // Empty lines do not count, so 12 filled lines mean 10 songs.
    for (std::string line; std::getline(table, line);) lines += line.empty() ? 0 : 1;
    return lines - kHeaderLines;
}

// The song, and whether it plays on the native tracks.
class EverySong : public support::PlayTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(EverySong, IsClearedByTouchForThreeStarsAndTheFullScore) {
    const auto [song, native] = GetParam();
    UseNativeSound(native);
    // The song's number as seed gives the same draws each time a test is repeated.
    setup.seed = song;
    StartWithPlayer();
    int fullScore = 0;
    for (const SW::GuitarNoteInfo& entry : ChartOfSong(song).GuitarNoteList) fullScore += entry.GetNoteScorePoint();
    const int goldBefore = SW::DataManager::PlayerInfo().Gold();

    StartRun(song);
    // Stops here if the wrong path is in use, since the rest would then prove nothing about the
    // chosen one.
    ASSERT_EQ(SW::SoundManager::Instance()->UseNativeSound(), native);
    Player().PlayToTheEnd();
    ASSERT_EQ(Mode().EndType(), SW::Mode::Guitar::GuitarGameMode::GameEndType::GameClear);
    // A clear ends at the third tempo step.
    EXPECT_EQ(Mode().BPM(), SongRow(song).BpmStep.at(2));
    StepUntilResult();

    const auto* record = SW::DataManager::PlayerInfo().MusicInfo.GetMusicInfo(song);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetStar, 3);
    EXPECT_EQ(record->GetCrown, 0);
    EXPECT_EQ(record->MaxScore, fullScore);
    EXPECT_GE(SW::DataManager::PlayerInfo().Gold(), goldBefore + SongRow(song).BonusTiles);
}

// Range leaves out its upper bound, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Shipped, EverySong, testing::Combine(testing::Range(1, SongCount() + 1), testing::Bool()),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param) ? "native" : "mixed");
                         });

}  // namespace
