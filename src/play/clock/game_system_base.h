// The music clock. A song has no backing track: its position is the sum of the frame times, turned into ticks by the
// tempo, and stays continuous when the tempo changes.
#pragma once

#include "engine/audio/audio_source.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/callbacks/event_delegate_list.h"
#include "play/clock/game_mode_utility.h"

namespace SW {

class GameSystemBase : public CommonBehaviour {
public:
    bool _musicTimeBase = true;
    // The judgement window is one of this many divisions of a bar.
    int _divideBeatCount = 4;
    // Bars from a note's spawn to its hit time.
    int _previousMadi = 1;
    // A factor on the judgement window; a larger one lets several notes be judged at once.
    float _judgeMentRate = 1;
    // Every spawn time moves by (1 - this) bars.
    float _judgeMentOffset = 1;
    Ref<engine::AudioSource> _bgm;
    // Bars added to the running time at every step.
    float _madiOffset = 0;
    EventDelegateList _musicStart, _musicEnd, _changeMadi;

    Signal<SWUtility::BGMState> _gameStateChangeCallback;

    float BPM() const { return _bpm; }
    // The play time in seconds; divided by the tick time it is the chart position.
    float CurrentTime() const { return _currentTime - _changeBpmPlayTimeOffset; }
    float ChangeBpmPlayTimeOffset() const { return _changeBpmPlayTimeOffset; }
    void SetChangeBpmPlayTimeOffset(float offset) { _changeBpmPlayTimeOffset = offset; }
    // The seconds of a bar, of a division and of a tick.
    float OnceBeatTime() const { return _onceBeatTime; }
    float DivideOnceBeatTime() const { return _divideOnceBeatTime; }
    float DivideTickTime() const { return _divideTickTime; }
    float CurrentBeat() const { return _beat; }
    float CurrentQuarterBeat() const { return _divideBeat; }
    int CurrentMadi() const { return _madi; }
    // The judgement window, and the time from a note's spawn until it opens.
    float JudgeMentTime() const { return _judgeMentTime; }
    float JudgeMentDelayTime() const { return _judgeMentDelayTime; }
    int DivideBeatCount() const { return _divideBeatCount; }
    Ref<engine::AudioSource>& MainBGM() { return _bgm; }
    SWUtility::BGMState MusicState() const { return _musicState; }
    SWUtility::BGMState GetMusicState() const { return _musicState; }

    // With `isChange` the chart position is kept; without, the play time jumps to the running time. A tempo of 0 or
    // less is ignored.
    void SetBPM(float bpm, bool isChange);
    void UpdateBPM();
    void SetMusicState(SWUtility::BGMState state);
    void SetCurrentTime(float time) { _currentTime = _changeBpmPlayTimeOffset + time; }
    void SetGlobalMusicInfo(int /*globalMusicIndex*/) {}
    void InitializeDefaultInfo();

    // One frame's step.
    void CalculateCurrentTimeInfo();
    // Adds the frame time and gives the running time, moved by `offset` bars.
    float GetCurrentTime(float offset);

    float GetTickToTime(int tick) const { return static_cast<float>(tick) * _divideTickTime; }
    // When a note that reaches the line at `time` enters the field.
    float GetStartTime(float time) const { return time - LeadTime() + _onceBeatTime * (1 - _judgeMentOffset); }
    float SpawnTimeOf(int hitTick) const { return GetStartTime(GetTickToTime(hitTick)); }
    float HitTimeOf(int hitTick) const { return SpawnTimeOf(hitTick) + _judgeMentDelayTime + _judgeMentTime / 2; }

    virtual void GameStart();
    virtual void GamePause();
    virtual void GameUnPause();
    virtual void GameMusicEnd() {}
    virtual void GameEnd();
    virtual void ChangeMadi(int currentMadi);

private:
    float LeadTime() const { return _onceBeatTime * static_cast<float>(_previousMadi); }
    void ResetPosition();

    SWUtility::BGMState _musicState = SWUtility::BGMState::State_None;
    float _bpm = 0;
    float _changeBpmPlayTimeOffset = 0;
    // The running time, which knows nothing of the tempo.
    float _currentTime = 0;
    float _onceBeatTime = 0, _divideOnceBeatTime = 0, _divideTickTime = 0;
    float _beat = 0, _divideBeat = 0;
    int _madi = 0, _prevMadi = 0;
    float _judgeMentTime = 0, _judgeMentDelayTime = 0;
};

}  // namespace SW
