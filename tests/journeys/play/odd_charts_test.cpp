/*
 * Runs songs whose chart, table row or way of starting is unusual, and checks how each run ends
 * and what it pays or records. Changes to a song's row come after Prepare, which writes the tempo
 * steps itself, and before StartRun. Mode and Record show the live run, while SavedSong and the
 * player's wallet show what remains after the result.
 */
#include "data/commands/lobby_play_data.h"
#include "engine/resources.h"
#include "journeys/play/run_fixture.h"
#include "play/sound/sound_manager.h"
#include "playtest/commands.h"

namespace run_journeys {
namespace {

// One session plays all the cases, with the chart swapped before each run. A tile scores 1, so the
// closing chord gives 3 + 3 = 6 and the eight chords of three give 3 + 24 + 1 = 28. The tile in
// lane 7 adds nothing to the 4 of its chart.
TEST_F(Run, ChartsOfOddShapesAreClearedWithEveryTilePlayedAndNoCrown) {
    struct Case {
        const char* what;
        SW::GuitarJsonData chart;
        int score;
    };
    const std::vector<Case> cases{
        {"a closing chord", ChartOf("1 | 2 | 3 124"), 6},
        {"a first tile at tick 0", ChartOf("1 | 2 | 3 4 1 2", 0), 6},
        {"a late first tile", ChartOf("1 | 2 | 3 4", 3000), 4},
        {"a step point after the last tile", ChartOf("1 | 2 | 3 4 |"), 4},
        {"a lane that the screen lacks", ChartOf("1 | 2 7 | 3 4"), 4},
        {"more notes than the pools began with", ChartOf("1 | 2 | 3 . . . . . . . . 123 234 134 124 123 234 134 124 1"),
         28},
    };
    Prepare({});
    // With no tiles for it, the bonus time of a first clear is left out.
    SongRow(kSong).BonusTiles = 0;
    for (const auto& [what, chart, score] : cases) {
        SCOPED_TRACE(what);
        ReplaceChart(kSong, chart);
        StartRun(kSong);
        Player().PlayToTheEnd();
        EXPECT_EQ(Mode().EndType(), EndType::GameClear);
        EXPECT_EQ(Mode().State(), GuitarGameMode::GameStateType::Normal);
        EXPECT_EQ(Record().Score, score);
        EXPECT_EQ(Record().GetStar, 3);
        EXPECT_EQ(Record().GetCrown, 0);
    }
}

// An endless run starts at the last tempo step, whatever the length of the table: 135 here.
// Sixteen points are two passes of eight tiles, enough to go through the chart's end once.
TEST_F(Run, AnEndlessRunCopesWithAShortTempoTableAndNoBoxKinds) {
    Prepare(ChartOf("1 2 3 4 1 2 3 4"), true);
    SongRow(kSong).BpmStep = {120, 135};
    SongRow(kSong).BonusBoxList.clear();
    StartRun(kSong, kEndlessMode);
    EXPECT_EQ(Mode().BPM(), 135);
    PlayUntilScore(16);
    EXPECT_THAT(Mode().BoxesHit(), testing::IsEmpty());
}

TEST_F(Run, AContinueWithNothingLeftOnTheFieldGoesBackOnlyByTheLeadIn) {
    // The long tile's empty lanes outlast the tap that was hit beside it.
    SW::GuitarJsonData chart = ChartOf("1 | 2~12 . . . . . . . . . . . . 3 4");
    const SW::GuitarNoteInfo inner = ChartOf("4", 1200).GuitarNoteList.back();
    // The tap goes in at position 4, which is the index that the wait below looks for.
    chart.GuitarNoteList.insert(chart.GuitarNoteList.begin() + 4, inner);
    Prepare(chart, true);
    Game().Host().online = true;
    StartRun(kSong);
    // The hit alone is not enough: the tap must also have left the field, so that no tile remains
    // there to measure the way back from.
    Player().PlayUntil([] { return Record().LastHitNoteIndex == 4 && !Mode().Field().GetUseNoteInfo(4); });
    // Lanes are 180 wide, so x = 90 is the middle of the first one, which is empty at this time.
    Game().Tap({90, 900});
    ASSERT_EQ(Mode().EndType(), EndType::MissNoteHit);
    const auto tick = [] { return Mode().CurrentTime() / Mode().DivideTickTime(); };
    // Taken before the continue, which moves the clock back.
    const float failedAt = tick();

    Click("IngameContinueUI::OnClickItem");
    StepUntil([] { return Mode().EndType() == EndType::None; });
    EXPECT_NEAR(tick(), failedAt - 720, 1);
}

TEST_F(Run, ASongThatCannotBePlayedLeadsBackToTheLobbyWithTheHeartReturned) {
    const auto chartText = [this](std::string text) {
        Global<engine::Resources>().OverrideText("GuitarMode/" + SongRow(kSong).MusicFileName, std::move(text));
    };
    // The order matters, as the faults add up. The broken texts are stored under the song's file
    // name, so they must come before that name is changed. The last fault takes song 3, because
    // song 2 is spoilt by then.
    const std::vector<std::pair<int, std::function<void()>>> faults{
        {999, [] {}},
        {kSong, [&] { chartText("{\"GuitarNoteList\": [1"); }},
        {kSong, [&] { chartText(ChartOf(". |").ToJson()); }},
        {kSong, [this] { SongRow(kSong).MusicFileName = "missing"; }},
        {3, [this] { SongRow(3).BpmStep.clear(); }},
    };
    StartWithPlayer([](auto& player) { player.Ap = 3; });
    for (const auto& [song, spoil] : faults) {
        spoil();
        StepUntilScene("Lobby");
        const int hearts = SW::DataManager::PlayerInfo().Ap;
        // The heart is spent here as for a real start, so an equal count at the end means that the
        // failure gave it back.
        SW::PlayDataManager::Lobby().PlayGameUseAP();
        support::OpenSong(Game(), song);
        StepUntil([] { return Shows("could not be loaded"); });
        Click(kConfirmBox);
        StepUntilScene("Lobby");
        EXPECT_EQ(SW::DataManager::PlayerInfo().Ap, hearts);
    }
}

// Without the highlight flag a first clear would go on into bonus time. With it the run is cleared
// with no pass counted, and the saved score stays 0.
TEST_F(Run, AHighlightPlayEndsWithTheChartInAnyModeAndRecordsNothing) {
    Prepare(ChartOf("1 | 2 | 3 4"));
    SWUtility::GlobalValueUtility::IsHighLightPlay() = true;
    StartRun(kSong);
    Player().PlayToTheEnd();
    EXPECT_EQ(Mode().EndType(), EndType::GameClear);
    EXPECT_EQ(Mode().PassesDone(), 0);
    StepUntilResult();
    EXPECT_EQ(SavedSong().MaxScore, 0);
}

TEST_F(Run, LeavingInMidRunFreesTheSamplesSoThatTheNextSongHasItsOwnInstrument) {
    Prepare(ChartOf("1 2"));
    ReplaceChart(3, ChartOf("1 2"));
    SongRow(kSong).instrumentType = SW::InstrumentType::CLASSIC_GUITAR;
    SongRow(3).instrumentType = SW::InstrumentType::PIANO;
    // Both songs ask for the same sample, so the clips can differ only if the second song loaded
    // its own instrument.
    const SW::FXSound sample = ChartOf("1").GetUseSoundList().at(0);
    StartRun(kSong);
    const auto guitar = SW::SoundManager::Instance()->GetAudioClip(sample);
    StartRun(3);
    EXPECT_NE(SW::SoundManager::Instance()->GetAudioClip(sample), guitar);
}

TEST_F(Run, TheLaneKeysReachTilesPrizesAndEmptyLanes) {
    Prepare(ChartOf("1 1 23 | 4~3 4 12~2 | 3 3"));
    const int gold = SW::DataManager::PlayerInfo().Gold();
    StartRun(kSong);
    Player().usesKeys = true;
    Player().PlayToTheEnd();
    StepUntilResult();
    // The mark ~ applies to each digit of its group, so 12~2 is two holds of 4 points. The steps
    // give 4, then 5 + 1 + 8, then 2: 20 in all.
    EXPECT_EQ(SavedSong().MaxScore, 20);
    EXPECT_EQ(SW::DataManager::PlayerInfo().Gold(), gold + SongRow(kSong).BonusTiles);

    StartRun(kSong);
    Step(10);
    // The first tile lies in lane 1, so the F key strikes an empty lane.
    playtest::Execute(Game(), "key f down");
    Step();
    EXPECT_EQ(Mode().EndType(), EndType::MissNoteHit);
}

TEST_F(Run, AutoPlayClearsASongUntouched) {
    Prepare(ChartOf("1 | 23 4~3 | 1 2"), true);
    playtest::Execute(Game(), "autoplay on");
    StartRun(kSong);
    StepUntilResult();
    EXPECT_EQ(Mode().EndType(), EndType::GameClear);
    // The tiles give 1, then 2 for the chord and 5 for the hold, then 2.
    EXPECT_EQ(Record().Score, 10);
}

}  // namespace
}  // namespace run_journeys
