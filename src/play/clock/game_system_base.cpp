/*
 * Advances the song by the frame time and derives bar, beat and judgement window from it. SetBPM
 * must have set a tempo before the first CalculateCurrentTimeInfo, which divides by the bar
 * length. State changes go out through SetMusicState, bar changes through ChangeMadi.
 */
#include "play/clock/game_system_base.h"

#include <algorithm>

#include "engine/core/time.h"

namespace SW {

using SWUtility::BGMState;
namespace GameModeUtility = SWUtility::GameModeUtility;

void GameSystemBase::SetBPM(float bpm, bool isChange) {
    if (bpm == _bpm || !(bpm > 0)) return;
    // Uses the old tempo, so it must come before _bpm is replaced. Going from 120 to 240 at 10
    // seconds shrinks the play time to 5 and sets the offset to 5; ticks are then half as long,
    // and the position stays at tick 9600.
    _changeBpmPlayTimeOffset = isChange ? _currentTime - _bpm / bpm * CurrentTime() : 0;
    _bpm = bpm;
    UpdateBPM();
}

// Changes to the division count, judgement rate or lead bars take effect when this next runs.
void GameSystemBase::UpdateBPM() {
    _onceBeatTime = GameModeUtility::BPM2BeatTime(_bpm);
    _divideOnceBeatTime = _onceBeatTime / static_cast<float>(_divideBeatCount);
    _judgeMentTime = _divideOnceBeatTime * _judgeMentRate;
    // Centres the window on the hit time: at 120 with the default settings it opens 1.75 seconds
    // after the spawn and closes at 2.25.
    _judgeMentDelayTime = LeadTime() - _judgeMentTime / 2;
    _divideTickTime = _onceBeatTime / GameModeUtility::MIDI_BEAT_TIME;
}

void GameSystemBase::SetMusicState(BGMState state) {
    if (state == _musicState) return;
    // Stored before the callbacks run, so they read the new state. Resuming from a pause executes
    // _musicStart again.
    _musicState = state;
    if (state == BGMState::State_End) {
        _musicEnd.Execute();
        GameMusicEnd();
    } else if (state == BGMState::State_Play) {
        _musicStart.Execute();
    }
    _gameStateChangeCallback(state);
}

void GameSystemBase::InitializeDefaultInfo() {
    _musicState = BGMState::State_None;
    ResetPosition();
}

void GameSystemBase::CalculateCurrentTimeInfo() {
    _currentTime = GetCurrentTime(_madiOffset);
    _madi = GameModeUtility::GetMadiProgress(_currentTime, 0, _onceBeatTime);
    _beat = GameModeUtility::GetCompactCheckBeat(_currentTime, 0, _onceBeatTime);
    _divideBeat = GameModeUtility::GetDivideBeat(_beat, _divideBeatCount);
    // A frame that crosses several bars reports once, and after a jump back nothing is reported
    // until the highest bar so far is passed.
    if (_madi <= _prevMadi) return;
    _prevMadi = _madi;
    ChangeMadi(_madi);
}

// Not a plain getter: a second call in one frame would add the frame time twice.
float GameSystemBase::GetCurrentTime(float offset) {
    _currentTime += engine::time::Delta();
    return std::max(0.0f, _currentTime + _onceBeatTime * offset);
}

void GameSystemBase::GameStart() {
    _currentTime = 0;
    _changeBpmPlayTimeOffset = 0;
    SetMusicState(BGMState::State_Play);
}

void GameSystemBase::GamePause() {
    SetMusicState(BGMState::State_Stop);
}

void GameSystemBase::GameUnPause() {
    SetMusicState(BGMState::State_Play);
}

void GameSystemBase::GameEnd() {
    if (_bgm && _bgm->IsPlaying()) _bgm->Stop();
    // Done before the state changes, so listeners to the end already find the bar and beat at 0.
    ResetPosition();
    SetMusicState(BGMState::State_End);
}

void GameSystemBase::ChangeMadi(int /*currentMadi*/) {
    _changeMadi.Execute();
}

void GameSystemBase::ResetPosition() {
    _currentTime = 0;
    _madi = 0;
    _prevMadi = 0;
    _beat = 0;
}

}  // namespace SW
