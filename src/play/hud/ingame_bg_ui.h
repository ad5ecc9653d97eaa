// The background of a run: its theme's sky and moving scenery, in three steps.
#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"
#include "frame/behaviour/common_behaviour.h"
#include "ui/rendering/gradient_image.h"

namespace SW {

class IngameBgUI : public CommonBehaviour {
public:
    // An unknown theme changes nothing, and without a theme neither do the steps.
    void LoadThemaBg(int themaIndex);
    // The step is clamped to those that there are.
    void SetStep(int step, bool isAnimation);
    // The first step follows the last.
    void NextStep(bool isLoop);
    // Goes to `_testStep` and prints the gradient.
    void TestChange();

    Ref<GradientImage> _bgGradient;
    // It has an animation for each step: "1", "2" and "3".
    Ref<engine::Skeleton> _bgSkeleton;
    // Seconds over which the sky and the scenery change.
    float _changeTime = 1;
    float _mixTime = 1;
    int _testStep = 1;
    bool _testAnimation = true;

private:
    void BlendSky(const engine::Gradient& from, const engine::Gradient& to, float progress) const;

    // The present theme's, by step.
    std::vector<engine::Gradient> _skies;
    int _currentStep = 0;
    engine::Tween _changeTween;
};

}  // namespace SW
