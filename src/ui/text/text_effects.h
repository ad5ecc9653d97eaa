// A marquee, an underline and the animated loading caption.
#pragma once

#include "engine/text/text.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

namespace UI {

// Runs a text that is wider than its box through it, followed by a copy. The box should have a mask.
class TextScrollAnimation : public Component {
public:
    enum class DirectionType { Left, Right };

    float Direction() const { return direction == DirectionType::Left ? -1 : 1; }

    void OnFirstFrame() override;
    void OnFrame() override;

    // Holds the text, in a rectangle as wide as the text is. It rests with its pivot on its anchor.
    Ref<Object> _originObject;
    DirectionType direction = DirectionType::Left;
    // Pixels a second.
    float _moveSpeed = 100;
    // The gap between the two copies, as a share of the box's width.
    float _spacingRatio = 0.5f;
    // The box; the own object when absent.
    Ref<Object> _currentRectTransform;

private:
    bool isCreateClone() const { return static_cast<bool>(_cloneText); }
    void CreateClone();
    void Reset();
    void Move(Object& copy) const;

    Ref<engine::Text> _originText;
    Ref<engine::Text> _cloneText;
    // How far a copy runs before it jumps to the other side.
    float limitPositionX = 0;
    // As they were at the last reset.
    Vec2 preMaskRectSize{0, 0};
    Vec2 preTextRectSize{0, 0};
};

}  // namespace UI

class UnderLineText : public CommonBehaviour {
public:
    void SetLine();
    void UpdateLine() { SetLine(); }

    void OnFirstFrame() override { SetLine(); }

    Ref<engine::Text> _text;
    // The line, and its thickness.
    Ref<Object> _rt;
    float _heightOffset = 0;
};

// Animates the text on its own object.
class LoadingTextCtrl : public CommonBehaviour {
public:
    void OnEnable() override { _textAnimationCor = StartRoutine(Animate()); }
    void OnDisable() override { _textAnimationCor.Stop(); }

private:
    Routine Animate();

    RoutineHandle _textAnimationCor;
};

}  // namespace SW
