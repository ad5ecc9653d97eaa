// What follows when a note is touched or passes its window. There are no grades: a touch is Perfect or ends the run.
#include "frame/sound/sound_manager_entry_extension.h"
#include "play/hud/note_score_ui.h"
#include "play/hud/play_score_ui.h"
#include "play/mode/guitar_game_mode.h"
#include "play/mode/icon_flights.h"
#include "play/notes/guitar_note_base.h"
#include "play/run/auto_play_utility.h"
#include "play/run/play_info.h"

namespace SW::Mode::Guitar {

using SWUtility::JudgeMent;

// Decides what a note's report does to the run. WireNote hands CheckJudgeMent to the notes as a
// callback, and judgementOut says that the note went out untouched rather than being hit. Judge
// applies the score, the prizes or the reason for the end; CheckJudgeMent then acts on the
// verdict. A Perfect shields the miss notes up to that tile's tick, while a Miss in State_Play
// pauses the game and starts GuitarGameEnd.
JudgeMent GuitarGameMode::CheckJudgeMent(const NoteReport& note, bool judgementOut) {
    JudgeMent result = Judge(note, judgementOut);
    if (SWUtility::AutoPlayUtility::IsAutoPlay()) result = JudgeMent::Perfect;

    if (result != JudgeMent::Miss) {
        const Ref<GuitarNoteBase> tile = _field.GetUseNoteInfo(note.noteIndex);
        _field.ShieldMissNotesUpTo(tile ? tile->NoteStartTick() : 0);
    } else if (MusicState() == SWUtility::BGMState::State_Play) {
        GamePause();
        StartRoutine(GuitarGameEnd(judgementOut, CurrentTime()));
        logf("게임오버!! Note : {0}", note.noteIndex);
    }
    return result;
}

JudgeMent GuitarGameMode::Judge(const NoteReport& note, bool judgementOut) {
    switch (note.type) {
        case GuitarNoteType::Start:
            break;
        case GuitarNoteType::Bonus:
            if (!judgementOut) CollectGold(note);
            break;
        case GuitarNoteType::BonusBox:
            if (!judgementOut) CollectBox(note);
            break;
        case GuitarNoteType::Miss:
            // Judged the other way round from a tile: letting it pass is Perfect, touching it ends
            // the run.
            if (judgementOut) break;
            _gameEndType = GameEndType::MissNoteHit;
            return JudgeMent::Miss;
        // Types not named above count as tiles, so letting one go out is a Miss.
        default:
            if (judgementOut) {
                LoseTile(note);
                return JudgeMent::Miss;
            }
            AcceptTile(note);
    }
    return JudgeMent::Perfect;
}

void GuitarGameMode::AcceptTile(const NoteReport& note) {
    // A long tile scores when its hold ends.
    if (note.type == GuitarNoteType::Tap) {
        _playInfo->AddScore(1);
        _noteHitCallback(note.noteIndex, note.baseStartTick, note.baseEndTick);
    }
    ++_hitNoteCount;
    CheckStep(note);
    _playScoreUI->SetScore(_playInfo->Score, true);
    // AnchorAfterEmptyLaneTap starts its search from this tile when the run is continued.
    _playInfo->SetLastHitNoteIndex(note.noteIndex);
}

// The stored index and end type lead RewindToFailure back to this very tile on a continue.
// Instruments other than these two lose a tile without a sound.
void GuitarGameMode::LoseTile(const NoteReport& note) {
    _playInfo->SetJudgeMentOutNoteIndex(note.noteIndex);
    _gameEndType = GameEndType::JudgeMentOut;
    if (_playMusicInfo.instrumentType == InstrumentType::CLASSIC_GUITAR) {
        SoundManagerEntryExtension::Play(FXSound::MissNote_Out);
    } else if (_playMusicInfo.instrumentType == InstrumentType::PIANO) {
        SoundManagerEntryExtension::Play(FXSound::MissNote_Out_Piano);
    }
}

void GuitarGameMode::CollectGold(const NoteReport& note) {
    // Counted at once for the result; the display is left to the action handed to the flying icon.
    ++_bonusPoint;
    FlyGoldIcon(*this, _pools._bonusPointPool, *note.pos, BIND(_playScoreUI, PlayScoreUI::AddBonusPoint, 1, true));
}

void GuitarGameMode::CollectBox(const NoteReport& note) {
    logf("보너스 상자 획득! Index : {0}", note.noteIndex);
    // For a box, noteIndex holds the kind that CheckBonusBoxSkillData chose, and HandInResult
    // reports this list.
    _getBonusBoxList.push_back(note.noteIndex);
    FlyBoxIcon(*this, _pools._bonusBoxIconPool, *note.pos, BIND(_playScoreUI, PlayScoreUI::AddBonusBox, 1, true));
}

void GuitarGameMode::DefaultJudgeMent(const NoteReport& note, JudgeMent judgement, bool addScore, int addScoreValue) {
    if (judgement == JudgeMent::Miss) return;
    if (addScore) {
        _playInfo->AddScore(addScoreValue);
        _playScoreUI->SetScore(_playInfo->Score, true);
        if (note.type == GuitarNoteType::LongEnd) _noteScoreUI->SetNoteScore(addScoreValue, note.pos);
    }
    if (note.type == GuitarNoteType::Tap || note.type == GuitarNoteType::LongMid) {
        NoteLineUpdate(static_cast<int>(note.noteLine) - 1);
    }
}

void GuitarGameMode::NoteLineUpdate(int index) {
    if (_playMusicInfo.instrumentType == InstrumentType::CLASSIC_GUITAR) _laneFlash.Flash(index);
}

}  // namespace SW::Mode::Guitar
