// The arithmetic of tempo and bars, and the states and grades that the clock and the notes share.
#pragma once

#include <span>

#include "frame/vocabulary.h"
#include "play/chart_format/song_timeline.h"

namespace SWUtility {

enum class BGMState { State_None, State_Play, State_Stop, State_End };
enum class JudgeMent { Invalid = -1, Miss, Good, Great, Perfect, Max };
enum class GameMode { None, Bubble, Max };
enum class BgmType { Type_None, Type_BGM, Type_Instrument_BGM, Type_Prev_BGM };

using JudgeMentCallback = Signal<JudgeMent>;
using ScoreAddValue = Signal<int>;
using ScoreMultiplicationValue = Signal<float>;

// How close to the middle of a beat, from 0 to 1, a touch before or after it must be to earn a grade.
struct JudgeMentValue {
    JudgeMent Judgement = JudgeMent::Miss;
    float FrontJudgementValue = 0;
    float BackJudgementValue = 0;
};

// A "madi" is a 4/4 bar, and a "beat time" the length of one in seconds.
namespace GameModeUtility {

// The ticks of a bar and of an eighth note.
inline constexpr int MIDI_BEAT_TIME = 4 * SW::kTicksPerQuarter;
inline constexpr int MIDI_DIVIDE_BEAT_TIME = 240;
inline constexpr int MIDI_BEAT_DIVIDE_COUNT = 16;
inline constexpr double PI = 3.14159265358979;  // NOLINT(modernize-use-std-numbers)
inline constexpr double HALF_PI = 1.5707963267949;

float BPM2BeatTime(float bpm);
// Whole bars since the start.
int GetMadiProgress(float currentTime, float startTime, float onceBeatTime);
// The position inside the bar, from 0 to 1.
float GetCompactCheckBeat(float currentTime, float startTime, float onceBeatTime);
// The position inside the bar's present division, from 0 to 1.
float GetDivideBeat(float beat, int divideCount);
float GetSinBeat(float beat);
float Mod(float x, float y);
// The best grade that a touch at this position in the beat earns.
JudgeMent GetJudgement(float beat, std::span<const JudgeMentValue> values);

}  // namespace GameModeUtility
}  // namespace SWUtility
