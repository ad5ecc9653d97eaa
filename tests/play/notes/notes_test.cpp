/*
 * Plays single guitar notes without a run around them and checks what they report. Spawn starts a
 * note, gives it callbacks that supply the verdict and log each report as text, and moves it to
 * the line; PassTiles then advances note and engine together while the tests press and lift. A
 * report carries points only when the note adds them, so the log shows both the order of events
 * and the score.
 */
#include <string>
#include <vector>

#include "app/wiring.h"
#include "base/text/enum_names.h"
#include "frame/boot/game_manager.h"
#include "play/field/note_layouts.h"
#include "play/notes/guitar_long_note.h"
#include "play/notes/guitar_tap_note.h"
#include "support/fixtures/engine_test.h"

namespace SW::Mode::Guitar {
namespace {

using SWUtility::JudgeMent;
using testing::ElementsAre;
using testing::IsEmpty;

// One note on a clock at 120 beats a minute, where a tile passes in 0.25 s. Its foot is on the line, y = 0, after 2 s.
class Notes : public support::EngineTest {
protected:
    static constexpr NoteTiming kTiming{0, 1.0f / 960, 1.75f, 0.5f};
    static constexpr float kOnTheLine = 2, kTileSeconds = 0.25f, kTileHeight = GuitarNoteBase::kTileSize.y;

    Notes() {
        app::InstallServices();
        GameManager::Instance();
    }

    // Worth its tiles plus two, with a sample at the start of each tile.
    void Spawn(const engine::Template& kind, int tiles) {
        // A second Spawn restarts the same object, as a pool would, so state left from the last
        // run can show. The kind counts only on the first call.
        if (!note) note = engine::Instantiate<GuitarNoteBase>(kind);
        note->_judgeMentCallback = [this](const NoteReport&, float, bool out) {
            return out ? JudgeMent::Miss : verdict;
        };
        note->_judgeMentDefaultCallback = [this](const NoteReport& report, JudgeMent, bool add, int points) {
            reports.push_back(std::string(base::EnumName(report.type)) + (add ? " +" + std::to_string(points) : ""));
        };
        std::vector<GuitarSoundInfo> samples(tiles);
        for (int tile = 0; tile < tiles; ++tile) samples[tile].StartTick = tile * kTileTicks;
        const NoteSpawn spawn{.startPos = {0, 8 * kTileHeight, 0},
                              .timing = kTiming,
                              .noteLength = static_cast<float>(tiles * kTileTicks),
                              .soundList = samples,
                              .scorePoint = tiles + 2};
        const auto longNote = note.As<GuitarLongNote>();
        longNote ? longNote->StartLongNote(spawn) : note->StartNote(spawn);
        note->SetGameState(SWUtility::BGMState::State_Play);
        note->SetJudgeMentValid(true);
        // Drops whatever the start-up calls reported, before the note is moved to the line.
        reports.clear();
        note->UpdateMove(_playTime = kOnTheLine, kTiming);
    }

    void PassTiles(float tiles) {
        // A tile is 15 frames of 1/60 s. The loop runs until the end is reached, so a fraction may
        // overshoot by up to a frame: 0.3 tiles are 4.5 frames and take five.
        for (const float end = _playTime + tiles * kTileSeconds; _playTime < end; Step()) {
            note->UpdateMove(_playTime += 1.0f / 60, kTiming);
        }
    }

    Ref<GuitarNoteBase> note;
    JudgeMent verdict = JudgeMent::Perfect;
    std::vector<std::string> reports;

private:
    float _playTime = 0;
};

TEST_F(Notes, ATileIsJudgedOutOnlyWhileValidAndComesBackWhole) {
    Spawn(BuildTapNote, 1);
    EXPECT_NEAR(note->NoteGroup()->WorldPosition().y, 0, 1e-4);
    note->SetJudgeMentValid(false);
    PassTiles(1.5f);
    note->InputDown({});
    EXPECT_THAT(reports, IsEmpty());

    note->SetJudgeMentValid(true);
    PassTiles(0.3f);
    note->InputDown({});
    EXPECT_THAT(reports, ElementsAre("Tap"));
    EXPECT_EQ(note->NoteState(), GuitarNoteBase::NoteStateType::JudgeMentOut);
    // Unless the sprite is dark here, the check after the next Spawn would prove nothing.
    ASSERT_EQ(note->_baseNote_Normal->GetAlpha(), 0);

    // Taken from its pool again in the dark half of a blink.
    Spawn(BuildTapNote, 1);
    Step();
    EXPECT_EQ(note->_baseNote_Normal->GetAlpha(), 1);
}

TEST_F(Notes, ALongTileHeldToItsEndScoresInFullOnce) {
    Spawn(BuildLongNote, 4);
    note->InputDown({0, 1});
    PassTiles(3.4f);
    // Neither a second press nor the loss of focus ends the hold or reports anything.
    note->InputDown({0, 5});
    note->InputPressOutFocus();
    EXPECT_THAT(reports, ElementsAre("Long", "LongMid", "LongMid", "LongMid", "LongMid"));

    PassTiles(0.3f);
    // Four tiles are worth 4 + 2 = 6 points, paid in one sum with the end, here by 3.7 tiles.
    EXPECT_EQ(reports.back(), "LongEnd +6");
    note->InputUp();
    PassTiles(1);
    EXPECT_EQ(reports.size(), 6);
    EXPECT_FALSE(note->IsNoteEnd());
    PassTiles(0.4f);
    EXPECT_TRUE(note->IsNoteEnd());
}

TEST_F(Notes, LiftingEarlyEarnsThreePointsAndOneForEachDotPassed) {
    // Two dots pass in 2.5 tiles, which gives 3 + 2 = 5, and none in 0.2, which gives 3.
    const struct {
        int tiles;
        float held;
        std::string last;
    } cases[] = {{4, 0.2f, "LongMid +3"}, {4, 1.5f, "LongMid +4"}, {4, 2.5f, "LongMid +5"}, {1, 0.2f, "LongMid +3"}};
    for (const auto& [tiles, held, last] : cases) {
        Spawn(BuildLongNote, tiles);
        note->InputDown({0, 0.2f});
        PassTiles(held);
        note->InputUp();
        // The points must still be the last report once the whole tile has gone by.
        PassTiles(4);
        EXPECT_EQ(reports.back(), last) << tiles << " tiles held for " << held;
    }
}

TEST_F(Notes, ALongTilePressedNearItsTopCompletesAtOnceAndItsMelodyPlaysOn) {
    Spawn(BuildLongNote, 3);
    note->InputDown({0, 3 * kTileHeight - 0.1f});
    note->InputUp();
    PassTiles(3);
    // The full 3 + 2 = 5 points come at the press; the two LongMid reports after them are the
    // remaining samples, which carry no points.
    EXPECT_THAT(reports, ElementsAre("Long", "LongMid", "LongEnd +5", "LongMid", "LongMid"));
}

TEST_F(Notes, ALongTileJudgedAMissStartsNoHold) {
    verdict = JudgeMent::Miss;
    Spawn(BuildLongNote, 2);
    note->InputDown({0, 1});
    PassTiles(2);
    // A hold would have added a LongMid for each sample.
    EXPECT_THAT(reports, ElementsAre("Long"));
}

TEST_F(Notes, EveryTemplateFindsItsSprites) {
    for (const auto build : {BuildStartNote, BuildTapNote, BuildLongNote, BuildMissNote, BuildBonusNote}) {
        const auto built = engine::Instantiate<GuitarNoteBase>(engine::Template(build));
        EXPECT_THAT(built->_baseNote_SuccessAniSprites, testing::Each(testing::NotNull()));
        for (const auto& part : built->Owner().GetAllInChildren<engine::SpriteRenderer>(true)) {
            EXPECT_TRUE(part->sprite) << built->Owner().name << "/" << part->Owner().name;
        }
    }
}

}  // namespace
}  // namespace SW::Mode::Guitar
