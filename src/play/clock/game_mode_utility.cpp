/*
 * Turns a time into a bar number and a position in the bar, and grades a touch by that position.
 * These are pure functions on floats; bar lengths and division counts must be above 0, because
 * they are divided by.
 */
#include "play/clock/game_mode_utility.h"

#include <algorithm>
#include <cmath>

namespace SWUtility::GameModeUtility {

// At 120 a bar lasts 240 / 120 = 2 seconds.
float BPM2BeatTime(float bpm) {
    constexpr float kBarSecondsAtOneBpm = 4 * 60;
    return kBarSecondsAtOneBpm / bpm;
}

int GetMadiProgress(float currentTime, float startTime, float onceBeatTime) {
    return currentTime < startTime ? 0 : static_cast<int>((currentTime - startTime) / onceBeatTime);
}

float GetCompactCheckBeat(float currentTime, float startTime, float onceBeatTime) {
    return currentTime < startTime ? 0 : Mod(currentTime - startTime, onceBeatTime) / onceBeatTime;
}

// With 4 divisions, beat 0.3 lies 0.05 into the second one, which gives 0.2.
float GetDivideBeat(float beat, int divideCount) {
    const auto divisions = static_cast<float>(divideCount);
    return Mod(beat, 1 / divisions) * divisions;
}

float GetSinBeat(float beat) {
    return static_cast<float>(std::sin(beat * PI));
}

float Mod(float x, float y) {
    return std::fmod(x, y);
}

// Closeness is 1 at beat 0.5 and falls to 0 at either end: beat 0.4 gives 0.8 and is held against
// the front threshold. Taking the maximum makes the order of the values irrelevant; an empty list
// gives Miss.
JudgeMent GetJudgement(float beat, std::span<const JudgeMentValue> values) {
    const float closeness = std::abs((0.5f - std::abs(beat - 0.5f)) * 2);
    JudgeMent best = JudgeMent::Miss;
    for (const JudgeMentValue& value : values) {
        const float threshold = beat < 0.5f ? value.FrontJudgementValue : value.BackJudgementValue;
        if (closeness >= threshold) best = std::max(best, value.Judgement);
    }
    return best;
}

}  // namespace SWUtility::GameModeUtility
