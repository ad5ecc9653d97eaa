// The developer's switch that makes every tile press itself, and grades drawn at random for it.
#pragma once

#include "frame/vocabulary.h"
#include "play/clock/game_mode_utility.h"

namespace SWUtility {

enum class AutoPlayState { None, AllPerfect, PerfectGreat, PerfectGreatBad, GreatBad, Random, Max };

// The accessors that give a reference give the value itself: `AutoPlayUtility::IsAutoPlay() = true`.
class AutoPlayUtility {
public:
    static bool& IsAutoPlay() { return Values()._isAutoPlay; }
    static AutoPlayState& AutoState() { return Values()._autoState; }
    static int& MissCount() { return Values()._missCount; }
    // The percentage of drawn grades that are Perfect; at 0 every grade of the state's range is as likely.
    static float PerfectRate() { return Values()._perfectRate; }
    static void SetPerfectRate(float percent) { Values()._perfectRate = percent; }

    static JudgeMent GetAutoJudgement();

private:
    static AutoPlayUtility& Values() { return Global<AutoPlayUtility>(); }

    bool _isAutoPlay = false;
    AutoPlayState _autoState = AutoPlayState::None;
    float _perfectRate = 0;
    int _missCount = 0;
};

}  // namespace SWUtility
