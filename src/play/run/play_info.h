// The record of one run: its score, its stars and crowns, and the tempo it is heading for.
#pragma once

#include "data/tables/music_rows.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

class PlayScoreUI;

class PlayInfo : public CommonBehaviour {
public:
    static constexpr int kMaxStars = 3;
    static constexpr int kMaxCrowns = 3;

    Ref<PlayScoreUI> _playScoreUI;

    MusicInfoCSVData MusicInfo;
    float StartBpm = 0;
    // What the next ramp aims at.
    float TargetBpm = 0;
    int Score = 0;
    int GetStar = 0;
    int GetCrown = 0;
    // Counted only in the speed-up challenge.
    int SpeedUp = 0;
    // The place in the song's tempo table, and the number of speed-ups that were shrunk.
    int BpmChangeStep = 0;
    int InflectStepBpmChange = 0;
    // Chart indices.
    int LastHitNoteIndex = 0;
    int JudgeMentOutNoteIndex = 0;
    int ContinueCount = 0;

    // Leaves the song and the tempos alone.
    void InitializePlayInfo();
    // An unknown song changes nothing.
    void SetMusicInfo(int musicIndex);
    // Points fill the stars first and then the crowns.
    void NextStepEventPoint(int addPoint);
    // Moves TargetBpm on by one step.
    void NextStepEventSpeedUp();

    void SetScore(int score) { Score = score; }
    void AddScore(int points) { Score += points; }
    void SetStar(int stars) { GetStar = stars; }
    void SetSpeedUp(int steps) { SpeedUp = steps; }
    void AddSpeedUp(int steps) { SpeedUp += steps; }
    void SetBpmChange(int step) { BpmChangeStep = step; }
    void SetInflectStepBpmChange(int added) { InflectStepBpmChange += added; }
    void SetLastHitNoteIndex(int index) { LastHitNoteIndex = index; }
    void SetJudgeMentOutNoteIndex(int index) { JudgeMentOutNoteIndex = index; }
    void AddContinueCount() { ++ContinueCount; }
    void ClearContinueCount() { ContinueCount = 0; }
};

}  // namespace SW
