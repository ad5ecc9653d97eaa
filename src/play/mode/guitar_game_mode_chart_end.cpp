// What follows the end of the chart: a clear, bonus time, or the next endless pass.
#include <algorithm>
#include <utility>

#include "frame/sound/sound_manager_entry_extension.h"
#include "play/clock/guitar_game_mode_settings.h"
#include "play/hud/play_score_ui.h"
#include "play/mode/guitar_game_mode.h"
#include "play/run/bonus_entries.h"
#include "play/run/play_info.h"
#include "play/sound/sound_manager.h"

namespace SW::Mode::Guitar {
namespace {

constexpr int kBarTicks = SWUtility::GameModeUtility::MIDI_BEAT_TIME;
// After these comes the encore, and from then on each pass follows the last without a rest.
constexpr int kPassesBeforeEncore = 2;

}  // namespace

// Runs in every frame in which all of the chart has been spawned.
void GuitarGameMode::CheckChartEnd() {
    // A plain clear does not take the start offset off, unless that would end the run before its last tiles.
    const int clearTick = Plan().EndTick() + std::max(Plan().StartOffsetTick(), 0);
    if (_isHighLightPlay) {
        if (HasPassed(clearTick)) ClearRun();
    } else if (_gameMode == GameModeType::EndlessTileMode) {
        if (_noteLoopCount >= kPassesBeforeEncore) {
            log("노트 끝!");
            BeginNextPass(_gameModeSettings->MusicRestartOffsetTiles * kTileTicks);
        } else if (HasPassed(Plan().EndTick())) {
            EndEarlyPass();
        }
    } else if (_gameMode == GameModeType::ClearMode && HasPassed(_isValidBonusTime ? Plan().EndTick() : clearTick)) {
        if (_isValidBonusTime && !_bonusTimeSkillData.empty()) return BeginBonusTime();
        log("게임 클리어!");
        ClearRun();
    }
}

void GuitarGameMode::CheckBonusTimeEnd() {
    if (!HasPassed(_bonusTimeSkillData.back().EndTick)) return;
    SoundManager::Instance()->StopSound();
    _isValidBonusTime = false;
    _gameState = GameStateType::None;
    log("게임 클리어!");
    ClearRun();
}

int GuitarGameMode::EndGapTicks() const {
    return _gameModeSettings->MusicEndOffsetTiles * kTileTicks;
}

// Whether that tick, and the rest that follows an end, have crossed the line.
bool GuitarGameMode::HasPassed(int chartTick) const {
    return CurrentTime() > GetTickToTime(Plan().GetStartTick(chartTick + EndGapTicks()));
}

void GuitarGameMode::BeginNextPass(int gapTicks) {
    _lanes.RandomChangeLine();
    _prevCheckIndex = Plan().RestartIndex();
    Plan().DelayBy(Plan().EndTick() + gapTicks - Plan().RestartTick());
    _bonusBoxSkillData = BuildBonusBox(Plan());
    _prevCheckBonusBoxIndex = 0;
    ++_noteLoopCount;
}

void GuitarGameMode::EndEarlyPass() {
    BeginNextPass(EndGapTicks() + kBarTicks);
    if (_noteLoopCount < kPassesBeforeEncore) return NextStep();

    _gameState = GameStateType::EndlessTile;
    _playScoreUI->StartChangePhaseAction();
    engine::tween::After(Owner(), _gameModeSettings->EncoreSpeedUpDelay, [this] {
        log("Encore! SpeedUp!");
        NextStep();
    });
    BeginEncore([this] { _playScoreUI->SetScore(_playInfo->Score, false); });
}

void GuitarGameMode::BeginBonusTime() {
    log("보너스 시작!");
    _gameState = GameStateType::BonusTime;
    _prevCheckBonusTileIndex = 0;
    Plan().DelayBy(Plan().EndTick() + EndGapTicks() + kBarTicks);
    _lanes.RandomChangeLine();
    _playScoreUI->StartEncoreBonusAction();
    BeginEncore([this] {
        ++_noteLoopCount;
        SoundManagerEntryExtension::PlayAdv(FXSound::BonusTime_Start, 1, true);
    });
}

void GuitarGameMode::BeginEncore(Action ended) {
    _gameActionTimeType = GameActionTimeType::Encore;
    GamePause();
    engine::tween::After(Owner(), _gameModeSettings->EncorePlayTime, [this, ended = std::move(ended)] {
        log("Encore 끝");
        _gameActionTimeType = GameActionTimeType::None;
        GameUnPause();
        _playScoreUI->StopEncoreAction();
        ended();
    });
}

void GuitarGameMode::ClearRun() {
    _gameEndType = GameEndType::GameClear;
    GamePause();
    StartRoutine(GuitarGameEnd(false, CurrentTime()));
}

}  // namespace SW::Mode::Guitar
