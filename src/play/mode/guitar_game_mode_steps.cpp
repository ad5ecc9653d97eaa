// The step points of a chart, with their stars, crowns and speed-ups, and the ramp that changes the tempo.
#include <cmath>

#include "play/clock/guitar_game_mode_settings.h"
#include "play/hud/ingame_bg_ui.h"
#include "play/mode/guitar_game_mode.h"
#include "play/notes/guitar_note_base.h"
#include "play/run/play_info.h"

namespace SW::Mode::Guitar {

// The last note is recognised by its index, before any tick is compared. Every other tile counts
// by its tick, and a tile that starts before the next step's tick changes nothing.
void GuitarGameMode::CheckStep(const NoteReport& note) {
    if (note.noteIndex == Plan().LastNoteIndex()) return ReachLastTile();
    // The other tiles of a closing chord must not count as steps as well.
    const bool isInLastRow = note.baseStartTick == Plan().StepTicks().back();
    // The comparison is `>=` because a step's tick need not hold a tile: with a next step at tick
    // 960 and tiles at 900 and 970, the one at 970 reaches it.
    if (!isInLastRow && note.baseStartTick >= Plan().NextStepTick()) ReachStepPoint(note.baseStartTick);
}

// The plan advances in every mode, but the reward differs. The speed-up challenge takes a point
// and a next step each time, endless mode takes a point only below the crown limit and moves on
// only in the state EndlessTile, and clear mode takes a point only below the star limit, with no
// change of background or tempo.
void GuitarGameMode::ReachLastTile() {
    Plan().AdvanceStep();
    log("마지막 노트 성공!");
    if (_gameMode == GameModeType::SpeedUpChallengeMode) {
        NextStepEventAddPoint();
        NextStep();
    } else if (_gameMode == GameModeType::EndlessTileMode) {
        if (_playInfo->GetCrown < PlayInfo::kMaxCrowns) NextStepEventAddPoint();
        if (_gameState == GameStateType::EndlessTile) NextStep();
    } else if (_gameMode == GameModeType::ClearMode && _playInfo->GetStar < PlayInfo::kMaxStars) {
        NextStepEventAddPoint();
    }
}

void GuitarGameMode::ReachStepPoint(int tick) {
    Plan().AdvanceStep();
    logf("다음스텝!! 이벤트 ! {0} / Hit 노트 수 {1} / BaseStartTick : {2}", Plan().NextStepIndex(), _hitNoteCount,
         tick);
    // These modes advance the plan, but get no point, background change or speed-up.
    if (_gameMode == GameModeType::None || _gameMode == GameModeType::Practice) return;
    // In endless mode the steps inside the chart stop giving points once there is a crown. From
    // then on only ReachLastTile adds them.
    if (_gameMode != GameModeType::EndlessTileMode || _playInfo->GetCrown <= 0) NextStepEventAddPoint();
    NextStep();
}

void GuitarGameMode::NextStep() {
    NextStepEventBgChange();
    NextStepEventSpeedUp();
}

void GuitarGameMode::NextStepEventAddPoint() {
    _playInfo->NextStepEventPoint(1);
}

void GuitarGameMode::NextStepEventBgChange() {
    _ingameBgUI->NextStep(true);
}

void GuitarGameMode::NextStepEventSpeedUp() {
    _playInfo->NextStepEventSpeedUp();
    if (_gameMode == GameModeType::SpeedUpChallengeMode) _playInfo->AddSpeedUp(1);
    // Both tempos are read after the calls on `_playInfo`, so that the target includes the step
    // just taken. They are cut to whole numbers: 120.2 and 120.9 both become 120, and no ramp
    // starts.
    const auto current = static_cast<int>(BPM());
    const auto target = static_cast<int>(_playInfo->TargetBpm);
    if (current != target)
        ChangeBpm(current, target, GetTickToTime(_gameModeSettings->EventChangeBpmTiles * kTileTicks));
}

void GuitarGameMode::ChangeBpm(int curBpm, int targetBpm, float duration) {
    // A ramp that is still running must stop first, or two routines would set the tempo in turn.
    _bpmChangeCor.Stop();
    logf("ChangeBPM CurBPM : {0} / TargetBPM : {1} / Duration : {2}", curBpm, targetBpm, duration);
    if (duration > 0) {
        _bpmChangeCor = StartRoutine(_SmoothBpmChange(curBpm, targetBpm, duration));
    } else {
        // Without a duration the target is set at once, even when it is lower, which the ramp
        // would ignore.
        SetBPM(static_cast<float>(targetBpm), true, true);
    }
}

// It only climbs: a target at or below `curBpm` changes nothing.
Routine GuitarGameMode::_SmoothBpmChange(int curBpm, int targetBpm, float duration) {
    co_await NextFrame();
    // From 120 to 124 in 2 seconds, this sets 121, 122, 123 and 124 and waits 0.5 seconds after
    // each. The divisor can't be zero, since the body runs only when the target is above `curBpm`.
    for (int next = curBpm + 1; next <= targetBpm; ++next) {
        co_await EndOfFrame();
        SetBPM(static_cast<float>(next), true, true);
        co_await Seconds(duration / static_cast<float>(targetBpm - curBpm));
        while (MusicState() == SWUtility::BGMState::State_Stop) co_await NextFrame();
    }
    logf("현재 BPM : {0}", BPM());
}

void GuitarGameMode::SetBPM(float bpm, bool isNoteUpdate, bool isChange) {
    // The base class must have the tempo before the field is retimed, because Retime reads it back
    // from its clock.
    GameSystemBase::SetBPM(bpm, isChange);
    if (isNoteUpdate) _field.Retime(isChange);
}

int GuitarGameMode::GetNextStepRemaindScoreCount() const {
    const bool isClearMode = _gameMode == GameModeType::ClearMode;
    const bool hasAllCrowns = _gameMode == GameModeType::EndlessTileMode && _playInfo->GetCrown >= PlayInfo::kMaxCrowns;
    if (_playInfo->GetStar >= PlayInfo::kMaxStars && (isClearMode || hasAllCrowns)) return 0;

    const auto& entries = Plan().Entries();
    const int lastHit = _playInfo->LastHitNoteIndex;
    // Counting begins at the row of the last hit. Once the chart's last note has been hit, it
    // begins at the first note again.
    const int fromTick = entries.at(lastHit < Plan().LastNoteIndex() ? lastHit : Plan().FirstNoteIndex()).StartTick;
    int tiles = 0;
    int points = 0;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const GuitarNoteInfo& entry = entries[index];
        if (entry.StartTick < fromTick) continue;
        const bool isEvent = entry.NoteType == SWUtility::NoteType::Event;
        // Only clear mode stops at the next step's event; the other modes count to the end of the
        // chart.
        if (isClearMode && isEvent && entry.StartTick >= Plan().NextStepTick()) break;
        // Only the row of the last hit can be partly played, so only there is the live note looked
        // up: of a chord of three with one tile hit, two still count.
        const auto note = entry.StartTick == fromTick ? _field.GetUseNoteInfo(index) : nullptr;
        if (!entry.IsTile() || (note && note->NoteState() == GuitarNoteBase::NoteStateType::Hit)) continue;
        ++tiles;
        points += entry.GetNoteScorePoint();
    }
    logf("터치한 노트 : {0} / 남은 노트 : {1} / 남은 점수 : {2}", _hitNoteCount, tiles, points);
    return points;
}

}  // namespace SW::Mode::Guitar
