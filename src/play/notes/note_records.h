// What passes between the play mode and its notes.
#pragma once

#include <functional>
#include <span>

#include "frame/vocabulary.h"
#include "play/chart_format/guitar_json_data.h"
#include "play/clock/game_mode_utility.h"

namespace SW::Mode::Guitar {

// LongMid and LongEnd are no notes: a long tile reports them while it is held and when the hold is complete.
enum class GuitarNoteType { None, Start, Tap, Long, Bonus, BonusBox, LongMid, LongEnd, Miss };

// A note's times at the present tempo, in seconds.
struct NoteTiming {
    // The play time at which it enters the field.
    float startTime = 0;
    float divideTickTime = 0;
    // From the start time until the judgement window opens, and the length of that window.
    float judgeMentDelayTime = 0;
    float judgeMentDuration = 0;
};

// All that a note needs to enter the field.
struct NoteSpawn {
    // The chart index; a bonus box carries its kind here.
    int noteIndex = 0;
    // In chart time.
    int baseStartTick = 0;
    int baseEndTick = 0;
    // World positions: where the lane begins, and its judgement line.
    Vec3 startPos{0};
    Vec3 endPos{0};
    float bpm = 0;
    NoteTiming timing;
    // The hit tick on the clock, and the length in ticks.
    int noteStartTick = 0;
    float noteLength = 0;
    // Valid only during the call.
    std::span<const GuitarSoundInfo> soundList;
    int scorePoint = 0;
    // The screen lane, from Line_1.
    SWUtility::NoteLine noteLine = SWUtility::NoteLine::None;
};

// Which note is being judged.
struct NoteReport {
    int noteIndex = 0;
    int baseStartTick = 0;
    int baseEndTick = 0;
    SWUtility::NoteLine noteLine = SWUtility::NoteLine::None;
    GuitarNoteType type = GuitarNoteType::None;
    // Where effects appear.
    Ref<Object> pos;
};

using GuitarJudgeMentCallback = std::function<SWUtility::JudgeMent(const NoteReport&, float value, bool judgementOut)>;
// The note, its judgement, whether points are added, and how many.
using GuitarDefaultJudgeMentCallback = Callback<const NoteReport&, SWUtility::JudgeMent, bool, int>;

}  // namespace SW::Mode::Guitar
