// The settings of one step of a tween session: what it tweens, on which objects, and when.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "frame/vocabulary.h"

struct TweenStep {
    // The single-axis types take from.x and to.x, whatever their axis. Those of rotation add their value on every
    // update. The Target types start nothing.
    enum class TweenType {
        None = 0,
        Move = 1,
        MoveX,
        MoveY,
        MoveZ,
        LocalMove,
        LocalMoveX,
        LocalMoveY,
        LocalMoveZ,
        TargetMove = 50,
        TargetRotate = TargetMove,
        TargetScale = TargetMove,
        TargetMoveLocal = 51,
        TargetRotateLocal = TargetMoveLocal,
        Rotate = 100,
        RotateX,
        RotateY,
        RotateZ,
        LocalRotate,
        LocalRotateX,
        LocalRotateY,
        LocalRotateZ,
        Scale = 200,
        ScaleX,
        ScaleY,
        ScaleZ,
        Color = 1000,
        ColorTarget,
        ColorAlpha,
        CanvasGroupAlpha,
        ToggleActive = 1100,
        ToggleRenderer,
    };
    // Clamp restarts for loopCount passes and PingPong makes loopCount round trips; 0 or less is endless.
    enum class LoopType { None, LoopOnce, Clamp, PingPong };

    std::string name;
    // In a sequence, the next step starts at once.
    bool isContinue = false;
    // Each target is activated at its start, and deactivated at its end.
    bool enableStart = false;
    bool disableEnd = false;
    // Initialising sends the targets to the start values.
    bool fromOnWake = false;
    // Serves when there are no targets.
    Ref<Object> subTarget;
    std::vector<Ref<Object>> targets;
    TweenType type = TweenType::Move;
    // The material colour that ColorTarget sets.
    std::string typeTarget;
    Vec3 from{0}, to{0};
    Color fromColor = base::kWhite;
    Color toColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Component> hint;
    // Whether a target's entry in `delays`, where it is above 0, replaces `delay`.
    bool isMultiDelay = false;
    float delay = 0;
    std::vector<float> delays;
    float duration = 0.5f;
    // Moves, whole rotations and whole scales glide in from where the target is when the step plays; 0 for not at all.
    float blendTime = 0.1f;
    LoopType loopType = LoopType::None;
    int loopCount = 0;
    // Ease::Curve uses `curve`.
    engine::Ease easing = engine::Ease::Linear;
    engine::Curve curve;
    engine::Curve additiveCurve;

    // Loops are not counted.
    float TotalDuration() const;
    float DelayOf(std::size_t targetIndex) const;
    TweenStep Reversed() const;

    // The bare tween of the type, or an empty handle. A toggle's tween shows nothing: see FlipFor.
    engine::Tween StartOn(Object& target) const;
    // What a toggle does at the end of each pass; empty for the other types.
    Action FlipFor(Object& target) const;
    void BlendIn(const Object& target, engine::Tween tween) const;
    void ApplyEaseAndLoops(engine::Tween tween) const;
};
