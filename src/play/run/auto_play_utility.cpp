/*
 * Draws a grade for an automatic press: the state sets the range, and the perfect rate decides
 * whether the draw is even or gives Perfect its own share.
 */
#include "play/run/auto_play_utility.h"

#include "base/random.h"

namespace SWUtility {
namespace {

JudgeMent AnyGrade(JudgeMent worst, JudgeMent best) {
    // Relies on the grades rising in value from worst to best; the added 1 lets best itself be
    // drawn.
    return static_cast<JudgeMent>(Global<base::Random>().Range(static_cast<int>(worst), static_cast<int>(best) + 1));
}

JudgeMent DrawGrade(JudgeMent worst, JudgeMent best) {
    const float rate = AutoPlayUtility::PerfectRate();
    if (rate <= 0) return AnyGrade(worst, best);
    const bool isPerfect = static_cast<float>(Global<base::Random>().Range(0, 100)) < rate;
    // At a rate of 30, draws of 0 to 29 give Perfect. The rest stop at Great, so that Perfect does
    // not get a second chance.
    return isPerfect ? JudgeMent::Perfect : AnyGrade(worst, JudgeMent::Great);
}

}  // namespace

JudgeMent AutoPlayUtility::GetAutoJudgement() {
    switch (AutoState()) {
        case AutoPlayState::AllPerfect:
            return JudgeMent::Perfect;
        case AutoPlayState::PerfectGreat:
            return DrawGrade(JudgeMent::Great, JudgeMent::Perfect);
        case AutoPlayState::PerfectGreatBad:
            return DrawGrade(JudgeMent::Good, JudgeMent::Perfect);
        case AutoPlayState::GreatBad:
            return DrawGrade(JudgeMent::Good, JudgeMent::Great);
        case AutoPlayState::Random:
            return DrawGrade(JudgeMent::Miss, JudgeMent::Perfect);
        default:
            return JudgeMent::Miss;
    }
}

}  // namespace SWUtility
