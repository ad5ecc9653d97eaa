// Play that is not the bot's: early, late, doubled and lingering presses.
#include "journeys/play/run_fixture.h"
#include "support/reading/sound_measures.h"

namespace run_journeys {
namespace {

// The order is the lane number counted from 0, because a box's lane is cast straight to a Key.
// Digit 2 in a chart is thus lane 1, played by kF.
enum Key { kD, kF, kJ, kK };

class HumanPlay : public Run {
protected:
    static constexpr float kScreenHeight = 1280;

    // A step follows each change of a key, so the press and the release of a Strike fall in
    // different steps.
    void Press(Key key) {
        Game().LaneKey(key, true);
        Step();
    }
    void Release(Key key) {
        Game().LaneKey(key, false);
        Step();
    }
    void Strike(Key key) {
        Press(key);
        Release(key);
    }
    // The pending tile is checked first, because HeightOfNextTile dereferences it.
    void WaitUntilNextTileIsBelow(float height) {
        StepUntil([=] { return Mode().Field().FirstPendingTile() && HeightOfNextTile() < height; });
    }
};

TEST_F(HumanPlay, AWrongKeyCountsOnlyOnceItsRowCanBeRead) {
    Prepare(ChartOf("1 . . . . . . 2 . . . . . . 3"), true);
    support::OpenSong(Game(), kSong);
    Click(kClearMode);
    StepSeconds(1);
    // This press comes before the run is playing and must leave it unharmed.
    Strike(kK);
    StepUntil([] { return Mode().IsPlaying(); });
    Step();
    Strike(kD);
    Strike(kK);

    // The foot of tile 2 has just come below 1280, so only its lower edge shows. A wrong key is
    // still forgiven here, while the right one already scores.
    WaitUntilNextTileIsBelow(kScreenHeight);
    Strike(kK);
    Strike(kF);
    EXPECT_EQ(Record().Score, 2) << "the right key reaches even a sliver";
    EXPECT_EQ(Mode().EndType(), EndType::None);

    // At 1280 - 322 = 958 the whole tile shows, and the same wrong key now ends the run.
    WaitUntilNextTileIsBelow(kScreenHeight - kTileHeight);
    Strike(kK);
    EXPECT_EQ(Mode().EndType(), EndType::MissNoteHit);
}

TEST_F(HumanPlay, ALongTileMayBeGrabbedAgainOrHeldOverTheNextRow) {
    Prepare(ChartOf("1~3 2~2 34"), true);
    StartRun(kSong);
    WaitUntilNextTileIsBelow(50);
    Strike(kD);
    const int pointsForLettingGo = Record().Score;
    EXPECT_EQ(pointsForLettingGo, 3);
    // The second grab of the same tile must neither fail nor score, which the sum at the end
    // proves.
    Strike(kD);

    WaitUntilNextTileIsBelow(kTileHeight);
    // kF is not released, so the hold has to finish by itself while two other fingers play the
    // chord. A full hold pays its length plus 2, here 4, and the chord pays 2, which makes 3 + 4 +
    // 2 = 9.
    Press(kF);
    Strike(kK);
    Strike(kJ);
    StepUntilResult();
    EXPECT_EQ(Mode().EndType(), EndType::GameClear);
    EXPECT_EQ(Record().Score, pointsForLettingGo + 4 + 2);
}

TEST_F(HumanPlay, OnePointerPlaysAChordEvenWithADoubleClick) {
    Prepare(ChartOf("13 24"), true);
    StartRun(kSong);
    WaitUntilNextTileIsBelow(2 * kTileHeight);
    for (int tile = 0; tile < 4; ++tile) {
        // Looked up anew for each tile, since the one just hit is no longer the tile to play. The
        // second tap falls where a tile was already taken.
        const base::Vec2 middle = ValidTile().rect.Center();
        Game().Tap(middle);
        Game().Tap(middle);
    }
    EXPECT_EQ(Record().Score, 4);
    EXPECT_EQ(Mode().EndType(), EndType::None);
}

TEST_F(HumanPlay, AKeyTakesABoxOfItsLaneBeforeTheRowUnderIt) {
    Prepare(ChartOf("1 1 1 1 1 1 1 1"), true);
    StartRun(kSong, kEndlessMode);
    const auto box = [] {
        const auto tiles = playtest::ShownTiles();
        const auto found = std::ranges::find(tiles, "BonusBox", &playtest::ShownTile::type);
        return found == tiles.end() ? std::nullopt : std::optional(*found);
    };
    Player().PlayUntil([&] { return box().has_value(); });
    // No step passes between the end of PlayUntil and this lookup, so the box is still there.
    Strike(static_cast<Key>(box().value().lane));  // NOLINT(bugprone-unchecked-optional-access)
    EXPECT_EQ(Mode().EndType(), EndType::None);
    EXPECT_EQ(Mode().BoxesHit().size(), 1u);
}

TEST_F(HumanPlay, LiftingAKeyThatLingeredDoesNotEndALaterHold) {
    // Enough long tiles for the first one's object to come round again.
    std::string rows = "1~2";
    constexpr int kPairs = 9;
    for (int pair = 0; pair < kPairs; ++pair) rows += " 2~2 3~2";
    Prepare(ChartOf(rows), true);
    StartRun(kSong);
    WaitUntilNextTileIsBelow(kTileHeight);
    // The reference follows the object, not the note. Its index is kept apart because it changes
    // when the object is used again.
    const Ref<SW::Mode::Guitar::GuitarNoteBase> first = Mode().Field().FirstPendingTile();
    const int firstIndex = first->Index();
    Press(kD);

    Player().usesKeys = true;
    // Waits until the object carries another note that is being held. Lane 1 has no later tile, so
    // kD can stay down all the while, and its release must not reach the new hold.
    Player().PlayUntil([&] { return first->Index() != firstIndex && first->IsInput(); }, 30);
    Release(kD);
    Player().PlayToTheEnd();
    // One pair of holds per round and the opening one make 19, at 4 points each: 76.
    EXPECT_EQ(Record().Score, 4 * (1 + 2 * kPairs));
}

TEST_F(HumanPlay, AHoldCompletesWhileTheTempoClimbsBackAfterAContinue) {
    Prepare(ChartOf("1 | 2 3~8"), true);
    SongRow(kSong).BpmStep = {170, 180};
    Game().Host().online = true;
    StartRun(kSong);
    PlayUntilScore(2);
    // Nobody plays the long tile after the second point, so the run fails there and offers a
    // continue.
    Click("IngameContinueUI::OnClickItem");
    StepUntil([] { return Mode().IsPlaying(); });
    Step();
    Press(kJ);
    StepUntil([] { return Mode().EndType() == EndType::GameClear; });
    EXPECT_EQ(Record().Score, 2 + 10);
}

TEST_F(HumanPlay, AReplayFromBonusTimeLeavesItsMusicBehind) {
    Prepare(ChartOf("1 2"));
    StartRun(kSong);
    // The song was not cleared before, so a finished pass leads into bonus time.
    Player().PlayUntil([] { return Mode().PassesDone() > 0; });
    for (const char* button : {"MenuOpen", "ClickReplayBtn", "ClickReplayOk"})
        Click(std::string("IngameMenu::") + button);
    StepUntilButton(kClearMode);

    const auto file = dataFolder.Path() / "panel.wav";
    // Sounds that were already fading get a second to end, so that whatever is recorded next is
    // still being played.
    StepSeconds(1);
    Game().StartRecording(file);
    StepSeconds(1);
    Game().StopRecording();
    EXPECT_LT(support::Peak(support::ToFloats(platform::ReadSoundFile(file).value())), 0.002f);
}

}  // namespace
}  // namespace run_journeys
