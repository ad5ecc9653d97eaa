// Decorations that keep changing: while enabled, each runs one random tween after another.
#pragma once

#include <vector>

#include "engine/draw/meshes/graphic.h"
#include "engine/tween/tween.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

// A disabled mover keeps its last pose. Each cycle picks one of the mover's eases, or none when it has none.
class RandomMover : public CommonBehaviour {
public:
    void OnEnable() override { StartCycle(); }
    void OnDisable() override { _tween.Clear(); }

protected:
    struct Timing {
        float seconds;
        engine::Ease ease;
    };
    static Timing DrawTiming(float minSeconds, float maxSeconds, const std::vector<engine::Ease>& eases);

private:
    virtual Timing NextTiming() const = 0;
    virtual engine::Tween NextTween(float seconds) = 0;
    void StartCycle();

    engine::Tween _tween;
};

// The timing that the alpha and rotation movers share.
class RandomAnimation : public RandomMover {
public:
    float _minAniTime = 0, _maxAniTime = 0;
    std::vector<engine::Ease> _tweenTypeList;

private:
    Timing NextTiming() const override { return DrawTiming(_minAniTime, _maxAniTime, _tweenTypeList); }
};

// Every cycle runs a value from _minAlpha to _maxAlpha.
class RandomFade : public RandomAnimation {
public:
    float _minAlpha = 0, _maxAlpha = 0;
    // The alpha is sin(value * pi): up and down again over the range from 0 to 1.
    bool _isPingpong = false;

private:
    virtual const std::vector<Ref<engine::Graphic>>& Faded() const = 0;
    engine::Tween NextTween(float seconds) override;
    void Show(float value) const;
};

class RandomAlpha : public RandomFade {
public:
    std::vector<Ref<engine::Graphic>> _alphaImageList;

private:
    const std::vector<Ref<engine::Graphic>>& Faded() const override { return _alphaImageList; }
};

// For renderers in the world.
class RandomAlphaObject : public RandomFade {
public:
    std::vector<Ref<engine::Graphic>> _alphaObjectList;

private:
    const std::vector<Ref<engine::Graphic>>& Faded() const override { return _alphaObjectList; }
};

class RandomRotate : public RandomAnimation {
public:
    Vec3 _minRotate{0}, _maxRotate{0};

private:
    engine::Tween NextTween(float seconds) override;
};

class RandomColorObject : public RandomMover {
public:
    Color _minColor = base::kClear, _maxColor = base::kClear;
    float _minColorTime = 0, _maxColorTime = 0;
    std::vector<engine::Ease> _aniTweenType;

private:
    Timing NextTiming() const override { return DrawTiming(_minColorTime, _maxColorTime, _aniTweenType); }
    engine::Tween NextTween(float seconds) override;
};

// One draw serves all three axes.
class RandomScaleObject : public RandomMover {
public:
    Vec3 _minScale{0}, _maxScale{0};
    float _minScaleTime = 0, _maxScaleTime = 0;
    std::vector<engine::Ease> _aniTweenType;

private:
    Timing NextTiming() const override { return DrawTiming(_minScaleTime, _maxScaleTime, _aniTweenType); }
    engine::Tween NextTween(float seconds) override;
};

class RandomMoveObject : public RandomMover {
public:
    // The size of the box, around the place where it wakes, that it wanders in.
    Vec2 _moveDistance{0};
    float _minMoveTime = 2, _maxMoveTime = 3;
    std::vector<engine::Ease> _AniTweenType;
    // Curved moves, which take twice the time.
    bool _isSpline = false;

    void OnWake() override;

private:
    Timing NextTiming() const override { return DrawTiming(_minMoveTime, _maxMoveTime, _AniTweenType); }
    engine::Tween NextTween(float seconds) override;
    Vec3 DrawPoint() const;

    Rect _bound;
};

}  // namespace SW
