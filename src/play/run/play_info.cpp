/*
 * Keeps a run's counters and works out the reward and the tempo of each step. NextStepEventPoint
 * shares out stars and crowns from their sum and shows the result on the score display.
 * NextStepEventSpeedUp only sets a new target, and needs the tempo data that SetMusicInfo copies
 * from the song.
 */
#include "play/run/play_info.h"

#include <algorithm>
#include <cmath>

#include "data/lookups/music_info_utility.h"
#include "play/clock/guitar_game_mode_settings.h"
#include "play/hud/play_score_ui.h"

namespace SW {

void PlayInfo::InitializePlayInfo() {
    Score = GetStar = GetCrown = 0;
    SpeedUp = BpmChangeStep = InflectStepBpmChange = 0;
    LastHitNoteIndex = JudgeMentOutNoteIndex = ContinueCount = 0;
}

void PlayInfo::SetMusicInfo(int musicIndex) {
    const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song) return;
    MusicInfo = *song;
    StartBpm = TargetBpm = song->StartBpm();
}

void PlayInfo::NextStepEventPoint(int addPoint) {
    // Three stars and one more point make 4: the stars stay at 3 and one crown appears. Whatever
    // passes six is dropped.
    const int total = GetStar + GetCrown + addPoint;
    GetStar = std::clamp(total, 0, kMaxStars);
    GetCrown = std::clamp(total - kMaxStars, 0, kMaxCrowns);
    if (GetCrown > 0) {
        _playScoreUI->SetPoint(PlayScoreUI::PointType::Crown, GetCrown, true);
    } else {
        _playScoreUI->SetPoint(PlayScoreUI::PointType::Star, GetStar, true);
    }
}

void PlayInfo::NextStepEventSpeedUp() {
    constexpr float kFastestBpm = 1000;
    const float previous = TargetBpm;
    ++BpmChangeStep;
    // The step has already gone up, so after a reset the first speed-up reads entry 1 of the
    // table.
    const bool isInTable = BpmChangeStep >= 0 && BpmChangeStep < std::ssize(MusicInfo.BpmStep);
    const float target = isInTable ? MusicInfo.BpmStep[BpmChangeStep] : previous;
    float added = isInTable ? 0 : MusicInfo.AddBpm;
    if (target + added >= Mode::Guitar::GuitarGameModeSettings::Instance()->InflectStepBpm) {
        ++InflectStepBpmChange;
        // An AddBpm of 10 gives raises of 10, 5 and 4 as the count goes 1, 2, 3. No raise falls
        // below 1.
        added = std::max(1.0f, std::ceil(MusicInfo.AddBpm / static_cast<float>(InflectStepBpmChange)));
    }
    TargetBpm = std::min(target + added, kFastestBpm);
    logf(
        "NextStepEventSpeedUp! preTargetBpm : {0} / NextBPM : {1} / BaseAddBPM : {2} / AddBPM : {3} / "
        "BpmChangeStep : {4} / InflectStepBpmChange : {5}",
        previous, TargetBpm, MusicInfo.AddBpm, added, BpmChangeStep, InflectStepBpmChange);
}

}  // namespace SW
