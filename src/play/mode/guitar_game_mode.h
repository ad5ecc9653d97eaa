// The four-lane play mode: one run of a song, from loading its chart to handing in its result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/commands/ingame_play_data.h"
#include "data/commands/play_data_listener.h"
#include "data/tables/music_rows.h"
#include "engine/tween/tween.h"
#include "frame/utility/global_value_utility.h"
#include "play/clock/game_system_base.h"
#include "play/mode/lane_flash.h"
#include "play/mode/note_field.h"
#include "play/mode/play_field_parts.h"
#include "play/mode/play_pools.h"
#include "play/notes/note_records.h"
#include "play/run/chart_plan.h"
#include "play/run/lane_mapping.h"

namespace SW::Mode::Guitar {

class GuitarGameMode : public GameSystemBase, public IPlayDataCallbackBase, public PlayFieldParts {
public:
    enum class GameEndType { None, GameClear, MissNoteHit, JudgeMentOut };
    // EndlessTile is the endless mode after its encore.
    enum class GameStateType { None, Normal, BonusTime, EndlessTile };
    enum class GameActionTimeType { None, Encore };
    // The chart index, start tick and end tick of a tap tile that was hit.
    using NoteHitCallback = Signal<int, int, int>;

    // A song that cannot be played shows a message, whose button leaves through the song panel's way home.
    Routine LoadGameData(int musicIndex);
    Routine GuitarGameStart();
    // For the return from the background, and the button of the overlay that it shows.
    void GuitarGamePause();
    void GuitarGameUnPause() { PlayStartReadyAnimation(true, true); }
    // The two ways out of the continue screen.
    void GuitarGameContinue();
    void GameResult();
    // Frees the song's samples, which on native tracks takes half a second. Leaving the scene frees them too.
    void ClearAll(const Action& endCallBack);

    bool IsLoaded() const { return _isLoaded; }
    // The clock runs and tiles can be hit.
    bool IsPlaying() const;
    GameEndType EndType() const { return _gameEndType; }
    // From a failure or a clear on, until a continue sets the run going again.
    bool HasEnded() const;
    GameStateType State() const { return _gameState; }
    bool IsEncore() const { return _gameActionTimeType == GameActionTimeType::Encore; }
    int PassesDone() const { return _noteLoopCount; }
    // The kinds of the bonus boxes that were hit, in order.
    const std::vector<int>& BoxesHit() const { return _getBonusBoxList; }
    const NoteField& Field() const { return _field; }
    // The points that the tiles up to the next star or crown are worth.
    int GetNextStepRemaindScoreCount() const;

    PlayDataBindings BindPlayData() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // Both throw while no chart is loaded.
    ChartPlan& Plan() { return _plan.value(); }              // NOLINT(bugprone-unchecked-optional-access)
    const ChartPlan& Plan() const { return _plan.value(); }  // NOLINT(bugprone-unchecked-optional-access)

    // Loading and unloading.
    void Initialize();
    void ClearPlayData();
    void InitNoteLine();
    void SetNoteEndPosGroupPosbyResolution();
    bool LoadSong(int musicIndex);
    bool BuildSkillList(const std::string& filePath, const std::string& assetPath);
    void LoadSamples();
    void ShowSong();
    void ReadPlayerRecord();
    Routine CreateObject();
    void WireNote(GuitarNoteBase& note);
    Routine ClearNativeSoundData(Action endCallBack);
    void UnLoadNativeSoundData();
    void UnloadChart();

    // Spawning.
    void CheckSkillList();
    void CheckBonusSkillList();
    void CheckBonusBoxSkillData();
    float SpawnTime(const GuitarNoteInfo& entry) const;
    bool IsDue(const GuitarNoteInfo& entry) const { return CurrentTime() >= SpawnTime(entry); }
    std::optional<int> LaneOf(const GuitarNoteInfo& entry) const;
    NoteSpawn SpawnOf(const GuitarNoteInfo& entry, int noteIndex, int lane, int scorePoint) const;
    void SpawnEntry(const GuitarNoteInfo& entry, int index);
    void SpawnMissNotes(const GuitarNoteInfo& entry);
    void SpawnPrize(NotePool& pool, const GuitarNoteInfo& entry, int noteIndex, int scorePoint);
    // It joins the field.
    Ref<GuitarNoteBase> TakeNote(NotePool& pool);

    // Judging.
    SWUtility::JudgeMent CheckJudgeMent(const NoteReport& note, bool judgementOut);
    void DefaultJudgeMent(const NoteReport& note, SWUtility::JudgeMent judgement, bool addScore, int addScoreValue);
    SWUtility::JudgeMent Judge(const NoteReport& note, bool judgementOut);
    void AcceptTile(const NoteReport& note);
    void LoseTile(const NoteReport& note);
    void CollectGold(const NoteReport& note);
    void CollectBox(const NoteReport& note);
    void NoteLineUpdate(int index);

    // Step points and tempo.
    void CheckStep(const NoteReport& note);
    void ReachLastTile();
    void ReachStepPoint(int tick);
    // A new background and a faster tempo.
    void NextStep();
    void NextStepEventAddPoint();
    void NextStepEventBgChange();
    void NextStepEventSpeedUp();
    void ChangeBpm(int curBpm, int targetBpm, float duration);
    Routine _SmoothBpmChange(int curBpm, int targetBpm, float duration);
    void SetBPM(float bpm, bool isNoteUpdate, bool isChange);

    // The end of the chart.
    void CheckChartEnd();
    void CheckBonusTimeEnd();
    int EndGapTicks() const;
    bool HasPassed(int chartTick) const;
    void BeginNextPass(int gapTicks);
    void EndEarlyPass();
    void BeginBonusTime();
    void BeginEncore(Action ended);
    void ClearRun();

    // Starting, pausing, ending and continuing.
    void ApplyGameMode();
    void PlayStartReadyAnimation(bool ignoreTimeScale, bool isUnPause);
    Routine CountReady();
    Routine GuitarGameEnd(bool judgementOut, float gamePlayTime);
    engine::Tween RewindTo(float playTime, float seconds);
    float LeadInTime() const;
    bool CanContinue() const;
    void OfferContinue();
    Routine _GuitarGameContinue();
    int RewindToFailure();
    std::optional<int> AnchorAfterEmptyLaneTap() const;
    void HandInResult();
    void RecvIngameResultData(const IngameResultValues& values);

    // The song.
    MusicInfoCSVData _playMusicInfo;
    std::optional<ChartPlan> _plan;
    std::vector<FXSound> _samples;
    LaneMapping _lanes;
    GameModeType _gameMode = GameModeType::ClearMode;
    bool _isLoaded = false;
    bool _isHighLightPlay = false;
    bool _isTutorial = false;

    // The run.
    GameStateType _gameState = GameStateType::Normal;
    GameEndType _gameEndType = GameEndType::None;
    GameActionTimeType _gameActionTimeType = GameActionTimeType::None;
    int _noteLoopCount = 0;
    int _hitNoteCount = 0;
    int _prevCheckIndex = 0;
    int _lastMissNoteCreateTick = -1;

    // Bonus time.
    bool _isValidBonusTime = false;
    std::vector<GuitarNoteInfo> _bonusTimeSkillData;
    int _prevCheckBonusTileIndex = 0;
    int _bonusPoint = 0;

    // The bonus boxes of this pass, and the count of all passes.
    std::vector<GuitarNoteInfo> _bonusBoxSkillData;
    int _prevCheckBonusBoxIndex = 0;
    int _bonusBoxCreateCount = 0;
    int _bonusBoxCreateMaxCount = 0;
    std::vector<int> _getBonusBoxList;

    NoteField _field{*this};
    PlayPools _pools;
    LaneFlash _laneFlash{*this};
    NoteHitCallback _noteHitCallback;
    engine::Tween _playStartReadyTween;
    RoutineHandle _bpmChangeCor, _continueCor, _nativeAudioClearRoutine;
};

}  // namespace SW::Mode::Guitar
