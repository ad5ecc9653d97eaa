// The life of a run: its start, a pause, its end, a continue and the result.
#include <algorithm>

#include "base/text/enum_names.h"
#include "base/text/format.h"
#include "data/save/off_line_data_manager.h"
#include "frame/boot/game_manager.h"
#include "frame/sound/sound_manager_entry_extension.h"
#include "play/clock/guitar_game_mode_settings.h"
#include "play/continue/ingame_continue_ui.h"
#include "play/hud/note_score_ui.h"
#include "play/hud/play_score_ui.h"
#include "play/mode/guitar_game_mode.h"
#include "play/notes/guitar_note_base.h"
#include "play/result/ingame_result_ui.h"
#include "play/run/play_info.h"
#include "services/analytics/analytics_manager.h"
#include "ui/rendering/skeleton_utility.h"

namespace SW::Mode::Guitar {
namespace {

using SWUtility::BGMState;
using SWUtility::GlobalValueUtility;

// Leads a run from the ready count through pause, failure and continue to the result.
// GuitarGameStart sets the tempo of the chosen mode, saves, counts down and starts the game. After
// a miss, GuitarGameEnd either offers a continue or goes to GameResult. A continue rewinds clock
// and notes to the row of the failure, counts again and resumes; GameResult unloads the song
// before the figures are handed in. _gameEndType ties these steps together: it is None during
// play, tells the rewind what went wrong, and must not be reset before the rewind has read it.
constexpr int kEndlessStartStep = 3;
constexpr int kMaxContinues = 3;
constexpr float kSlideBackSeconds = 1;
constexpr float kRunEndSeconds = 1.5f;
constexpr float kRestAfterRewindSeconds = 0.1f;

void LiftPause() {
    if (GameManager::Instance()->IsPause()) GameManager::Instance()->UnPause();
}

std::string ChosenModeName() {
    return std::string(base::EnumName(GlobalValueUtility::GameMode()));
}

}  // namespace

Routine GuitarGameMode::GuitarGameStart() {
    if (!_isLoaded) co_return;
    // LoadSong has stored a mode too; reading it again makes a choice made since the load count.
    ApplyGameMode();
    _playScoreUI->SetGameMode(_gameMode);
    // The tiles on the field date from the load, and the tempo may have changed since, so they are
    // brought up to date.
    _field.UpdateNote(false);
    AnalyticsManager::Instance()->LogEvent("GameModeSelect", "Mode", ChosenModeName());
    co_await NextFrame();
    // Until now the heart that this run cost was spent only in memory. Ahead of the count, as a save waits for the
    // disk.
    OffLineDataManager::Instance().SaveGameData(true);
    co_await CountReady();
    _playScoreUI->PointAppearAction();
    GameStart();
}

void GuitarGameMode::ApplyGameMode() {
    _gameMode = GlobalValueUtility::GameMode();
    if (_gameMode == GameModeType::EndlessTileMode) {
        const std::vector<float>& tempos = _playMusicInfo.BpmStep;
        // An endless run starts at step 3, which exists from four tempos on. A shorter list gives
        // its last one: with 100, 110 and 120 the run starts at 120.
        SetBPM(std::ssize(tempos) > kEndlessStartStep ? _playMusicInfo.StartEndlessModeBpm() : tempos.back(), true,
               true);
        _playInfo->SetBpmChange(kEndlessStartStep);
        // Full stars from the outset also meet the star test in CanContinue.
        _playInfo->SetStar(PlayInfo::kMaxStars);
    } else if (_gameMode == GameModeType::ClearMode) {
        SetBPM(_playMusicInfo.StartBpm(), true, true);
    } else {
        logError("GameMode Select Error!");
    }
}

Routine GuitarGameMode::CountReady() {
    // A count already being shown is not started afresh, but the wait below still lasts the full
    // ReadyCountTime.
    if (!_playStartReadyTween.IsRunning()) PlayStartReadyAnimation(false, false);
    co_await Seconds(_gameModeSettings->ReadyCountTime);
}

void GuitarGameMode::PlayStartReadyAnimation(bool ignoreTimeScale, bool isUnPause) {
    _applicationPauseUI->SetActive(false);
    // Coming out of a pause, a run that has ended or is in its encore gets no count; the pause is
    // simply lifted.
    if (isUnPause && (_gameEndType != GameEndType::None || IsEncore())) return LiftPause();

    _startReadySkeleton->Owner().SetActive(true);
    _startReadySkeleton->unscaled = ignoreTimeScale;
    SWUtility::SkeletonUtility::SetAnimation(_startReadySkeleton, 0, "intro", false);
    SoundManagerEntryExtension::Play(FXSound::InGameStart);
    const auto counted = [this] {
        _startReadySkeleton->Owner().SetActive(false);
        LiftPause();
    };
    // Without this, the tween of an earlier count could hide the skeleton and lift the pause in
    // the middle of the new one.
    _playStartReadyTween.Cancel();
    // Tween and skeleton get the same flag, so the picture and the end of the count keep to one
    // clock.
    _playStartReadyTween =
        engine::tween::After(Owner(), _gameModeSettings->ReadyCountTime, counted).Unscaled(ignoreTimeScale);
}

void GuitarGameMode::GuitarGamePause() {
    const BGMState state = MusicState();
    if (state == BGMState::State_None || HasEnded()) return;
    GameManager::Instance()->Pause(false);
    _startReadySkeleton->unscaled = false;
    // A count still running would otherwise lift this pause when it ends.
    _playStartReadyTween.Cancel();
    _applicationPauseUI->SetActive(true);

    const Ref<GuitarNoteBase> tile = _field.FirstPendingTile();
    if (state != BGMState::State_Play || !tile || tile->NoteStartTick() < 0) return;
    // Puts the next pending tile a lead-in above the line, but only ever turns the clock back. At
    // 10 s, with a lead-in of 2 s, a tile due at 10.5 s sets the clock to 8.5 s; one due at 13 s
    // leaves it at 10 s.
    SetCurrentTime(std::min(CurrentTime(), HitTimeOf(tile->NoteStartTick()) - LeadInTime()));
    _field.UpdateNote(false);
}

bool GuitarGameMode::HasEnded() const {
    return _gameEndType != GameEndType::None || MusicState() == BGMState::State_End;
}

float GuitarGameMode::LeadInTime() const {
    return GetTickToTime(_gameModeSettings->StartReverseTick);
}

// A tile goes out half a judgement window after its hit time, so taking that half off gamePlayTime
// gives the moment it was on the line. With a window of 0.4 s, a miss at 20.2 s goes back to 20 s.
Routine GuitarGameMode::GuitarGameEnd(bool judgementOut, float gamePlayTime) {
    _noteScoreUI->SetGamePlay(false);
    // Done before the first wait, so the notes are out of judgement while the end plays out.
    // RewindToFailure makes the pending tiles of its anchor row valid again.
    _field.InvalidateAll();
    // The tile that was missed slides back onto the line.
    if (judgementOut) RewindTo(gamePlayTime - JudgeMentTime() / 2, kSlideBackSeconds);
    // Longer than kSlideBackSeconds, so the slide is over before a continue can start its own
    // rewind.
    co_await Seconds(kRunEndSeconds);
    if (CanContinue()) {
        OfferContinue();
    } else {
        GameResult();
    }
}

// The clock goes back at once, the notes in that many seconds. They travel in ticks, as a ramp may yet change the
// tempo.
engine::Tween GuitarGameMode::RewindTo(float playTime, float seconds) {
    // Must be read before the clock is set back, or the notes would start at their goal instead of
    // travelling there. At 0.01 s a tick, a clock of 2 s is tick 200.
    const float fromTick = CurrentTime() / DivideTickTime();
    SetCurrentTime(playTime);
    return engine::tween::Value(Owner(), fromTick, playTime / DivideTickTime(), seconds,
                                [this](float tick) { _field.MoveTo(tick * DivideTickTime()); });
}

bool GuitarGameMode::CanContinue() const {
    // A cleared song has nothing to continue, and without a connection no continue is offered.
    if (_gameEndType == GameEndType::GameClear || !GameManager::IsOnLine()) return false;
    // The tutorial has no limit on continues; it offers them until all stars are won.
    if (_isTutorial) return _playInfo->GetStar < PlayInfo::kMaxStars;
    // Needs at least one star, and the third continue is the last.
    return _playInfo->ContinueCount < kMaxContinues && _playInfo->GetStar > 0;
}

void GuitarGameMode::OfferContinue() {
    _continueUI->Open({.gameMode = _gameMode,
                       .curScore = _playInfo->Score,
                       .nextNeedScore = GetNextStepRemaindScoreCount(),
                       .getStar = _playInfo->GetStar,
                       .getCrown = _playInfo->GetCrown,
                       .curSpeedUpStep = _playInfo->SpeedUp,
                       .onContinueCallback = BIND(this, GuitarGameMode::GuitarGameContinue),
                       .onCloseCallback = BIND(this, GuitarGameMode::GameResult),
                       .isTutorial = _isTutorial,
                       .rewardCount = _playMusicInfo.BonusTiles,
                       .continueCount = _playInfo->ContinueCount,
                       .isHighLightPlay = _isHighLightPlay});
}

void GuitarGameMode::GuitarGameContinue() {
    AnalyticsManager::Instance()->LogEvent(
        "Continue_Play",
        {{"MusicIndex", base::ToString(GlobalValueUtility::PlayMusicIndex())}, {"Mode", ChosenModeName()}});
    // Keeps to one continue routine at a time, as two would both rewind and count.
    _continueCor.Stop();
    _continueCor = StartRoutine(_GuitarGameContinue());
}

Routine GuitarGameMode::_GuitarGameContinue() {
    const GuitarGameModeSettings& settings = *_gameModeSettings;
    co_await NextFrame();
    _playInfo->AddContinueCount();
    // Reads _gameEndType to find the row, so the reset to None has to stay below it.
    const int anchorTick = RewindToFailure();
    co_await Seconds(settings.ReverseTweenTime + kRestAfterRewindSeconds);
    // While an end type is set, HasEnded makes GuitarGamePause do nothing; clearing it here lets
    // the count be paused.
    _gameEndType = GameEndType::None;
    co_await CountReady();

    _noteScoreUI->SetGamePlay(true);
    for (GuitarNoteBase& note : _field.Notes()) {
        // Miss notes up to and including the anchor row can no longer end the run. With the anchor
        // at tick 480, one at 480 is off and one at 960 is on.
        if (note.NoteType() == GuitarNoteType::Miss) note.SetJudgeMentValid(anchorTick < note.NoteStartTick());
    }
    GameUnPause();
    // Play resumes at ContinueStartBpm and runs to the target over the set time. The cast drops a
    // fraction, so 132.5 becomes 132.
    ChangeBpm(settings.ContinueStartBpm, static_cast<int>(_playInfo->TargetBpm), settings.ContinueChangeBpmTime);
}

// Puts the row at which the run goes on a lead-in above the line, and gives that row's hit tick.
int GuitarGameMode::RewindToFailure() {
    // Stays 0 when no row is found; the loop below then takes in every note from tick 0, and the
    // rewind starts from the present clock.
    int anchorTick = 0;
    float anchorTime = CurrentTime();
    if (_gameEndType == GameEndType::JudgeMentOut) {
        // The end of the run has put it on the line already.
        if (const auto lost = _field.GetUseNoteInfo(_playInfo->JudgeMentOutNoteIndex))
            anchorTick = lost->NoteStartTick();
    } else if (const std::optional<int> row = AnchorAfterEmptyLaneTap()) {
        anchorTick = *row;
        anchorTime = HitTimeOf(anchorTick);
        // The clock jumps only backwards here. A row still above the line is left where it is, and
        // the slide starts from there.
        if (anchorTime < CurrentTime()) {
            SetCurrentTime(anchorTime);
            _field.UpdateNote(false);
        }
    }

    for (GuitarNoteBase& note : _field.Notes()) {
        // Rows before the anchor are done with and keep their state.
        if (note.NoteStartTick() < anchorTick) continue;
        note.SetMute(false);
        if (note.NoteState() == GuitarNoteBase::NoteStateType::JudgeMentOut) note.SetRestart();
        const bool isInAnchorRow = note.NoteStartTick() == anchorTick && note.NoteType() != GuitarNoteType::Miss;
        // Tiles of this row that were already hit are not pending, so they need not be played
        // twice.
        if (isInAnchorRow && IsPending(note)) note.SetJudgeMentValid(true);
    }
    // An anchor at 20 s with a lead-in of 2 s sets the clock to 18 s.
    RewindTo(anchorTime - LeadInTime(), _gameModeSettings->ReverseTweenTime).With(_gameModeSettings->ReverseTweenType);
    return anchorTick;
}

// The first pending note from the last accepted tile on, else that tile; nothing when neither is on the field.
std::optional<int> GuitarGameMode::AnchorAfterEmptyLaneTap() const {
    const int lastHitIndex = _playInfo->LastHitNoteIndex;
    // An index of 0 or below is not looked up, and the search then begins at tick 0.
    const Ref<GuitarNoteBase> lastHit = lastHitIndex > 0 ? _field.GetUseNoteInfo(lastHitIndex) : nullptr;
    const int fromTick = lastHit ? lastHit->NoteStartTick() : 0;
    const Ref<GuitarNoteBase> pending = _field.Find([fromTick](const GuitarNoteBase& note) {
        return note.NoteType() != GuitarNoteType::Miss && note.NoteStartTick() >= fromTick && IsPending(note);
    });
    if (pending) return pending->NoteStartTick();
    return lastHit ? std::optional(fromTick) : std::nullopt;
}

void GuitarGameMode::GameResult() {
    // HandInResult runs when the unloading is through. It can still read the score and song data,
    // as UnloadChart leaves _playInfo and _playMusicInfo alone.
    ClearAll(BIND(this, GuitarGameMode::HandInResult));
}

void GuitarGameMode::HandInResult() {
    // More gold than the song has bonus tiles is reported as none: with 30 tiles, 30 stays 30 but
    // 31 becomes 0.
    PlayDataManager::Ingame().InGameResult({.musicIndex = _playMusicInfo.Index,
                                            .score = _playInfo->Score,
                                            .getStar = _playInfo->GetStar,
                                            .getCrown = _playInfo->GetCrown,
                                            .getBonus = _bonusPoint > _playMusicInfo.BonusTiles ? 0 : _bonusPoint,
                                            .isTutorial = _isTutorial,
                                            .getBonusBoxList = _getBonusBoxList,
                                            .gameMode = _gameMode,
                                            .speedUpStep = _playInfo->SpeedUp,
                                            .isHighLightPlay = _isHighLightPlay});
    GameEnd();
}

PlayDataBindings GuitarGameMode::BindPlayData() {
    return {WITH_VALUES(INGAME::GAME_RESULT, GuitarGameMode::RecvIngameResultData)};
}

void GuitarGameMode::RecvIngameResultData(const IngameResultValues& values) {
    _resultUI->Open(_gameMode, _playInfo->SpeedUp, values);
}

}  // namespace SW::Mode::Guitar
