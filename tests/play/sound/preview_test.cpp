/*
 * Requests song previews and checks which one plays and what length its callback gets. The table
 * holds three songs, and those with a preview differ in length, so a reported length tells which
 * one was loaded. A first load finishes only after some frames, and the tests use that gap to send
 * another request, stop or clear.
 */
#include "data/tables/csv_data_manager.h"
#include "play/sound/guitar_game_mode_utililty.h"
#include "play/sound/sound_fixture.h"

namespace SW::Mode::Guitar {
namespace {

// Song n's preview lasts n seconds; song 3 has none.
class Previews : public SoundTest {
protected:
    Previews() {
        Boot();
        CSVDataManager& tables = CSVDataManager::Instance();
        tables.MUSICINFO.clear();
        for (const int index : {1, 2, 3}) {
            const std::string name = std::to_string(index);
            tables.MUSICINFO.push_back({.Index = index, .MusicFileName = name, .PrevMusicBundleName = "Tests"});
            if (index < 3) UseTone("Media/Tests/" + name + "_prev", index, 0.5f);
        }
        tables.DEFAULT_MUSICINFO = tables.MUSICINFO;
    }
    void Request(int song) {
        previews.PlayPrevMusic(song, false, [this](float length) { lengths.push_back(length); });
    }

    GuitarGameModeUtililty& previews = GuitarGameModeUtililty::Instance();
    std::vector<float> lengths;
};

TEST_F(Previews, OnlyTheLatestRequestPlaysEvenWhenItIsCached) {
    Request(1);
    Request(2);
    Step(3);
    EXPECT_THAT(lengths, testing::ElementsAre(2));
    // The overtaken request neither calls back nor leaves its clip in the cache.
    EXPECT_EQ(previews.GetPrevMusic(1), nullptr);

    Request(1);
    Request(2);
    // No frame has passed: a cached preview calls back at once, and song 1's request is overtaken
    // again.
    EXPECT_THAT(lengths, testing::ElementsAre(2, 2));
    Step(3);
    EXPECT_EQ(sound->GlobalBGM()->Clip(), previews.GetPrevMusic(2));
    EXPECT_NEAR(Level(), 0.5f, 0.01f);
}

TEST_F(Previews, StoppingLeavesAPendingLoadButClearingCancelsIt) {
    Request(1);
    previews.StopPrevMusic();
    Step(3);
    EXPECT_TRUE(sound->GlobalBGM()->IsPlaying());

    Request(2);
    previews.ClearPrecvMusicData();
    Step(3);
    EXPECT_FALSE(sound->GlobalBGM()->IsPlaying());
    // Clearing also drops song 1, which had been loaded above.
    EXPECT_EQ(previews.GetPrevMusic(1), nullptr);
}

TEST_F(Previews, AMissingOneReportsZeroAndAnUnknownSongNothing) {
    Request(3);
    Step(3);
    Request(99);
    Step(3);
    EXPECT_THAT(lengths, testing::ElementsAre(0));
}

using ContinuePrice = SoundTest;

TEST_F(ContinuePrice, EachContinueCostsTheTuningValueMore) {
    CSVDataManager::Instance().LoadCSVData();
    CSVDataManager::Instance().KEYVALUEINFO["INGAME_CONTINUE_RUBY"].Value = "10";
    // At a count of 2 the price is 10 * (2 + 1) = 30.
    EXPECT_EQ(GuitarGameModeUtililty::ContinueNeedGoods(2), 30);
}

}  // namespace
}  // namespace SW::Mode::Guitar
