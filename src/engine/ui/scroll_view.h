// Moves a content object inside a view by drag, inertia and wheel.
#pragma once

#include <optional>

#include "base/signal.h"
#include "engine/ui/pointer.h"

namespace engine {

// It neither clips nor takes touches by itself: give its object a mask and a graphic.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    // What happens at the content's ends.
    enum class Limits { None, Elastic, Hard };

    Ref<Object> content;
    // The own object when absent.
    Ref<Object> viewport;
    bool horizontal = false;
    bool vertical = true;
    Limits limits = Limits::Elastic;
    // About how long the way back from beyond an end takes.
    float springSeconds = 0.1f;
    bool inertia = true;
    // The share of its speed that the content keeps after a second.
    float glide = 0.135f;
    float wheelStep = 120;

    // With the normalized position, in the late phase: when the content moved, when its size or the view's changed,
    // and on the first frame.
    base::Signal<base::Vec2> changed;

    // x runs from 0 at the left to 1, y from 1 at the top to 0. Setting it stops the content on that axis.
    base::Vec2 NormalizedPosition() const;
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetNormalized(0, position); }
    void SetVerticalPosition(float position) { SetNormalized(1, position); }

    base::Vec2 Velocity() const { return _velocity; }
    void Stop() { _velocity = {0, 0}; }
    bool IsDragging() const { return static_cast<bool>(_dragger); }

    void OnDragPossible(Pointer& pointer) override;
    void OnDragBegin(Pointer& pointer) override;
    void OnDrag(Pointer& pointer) override;
    void OnDragEnd(Pointer& pointer) override;
    void OnWheel(base::Vec2 notches) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    // The content's position, and the range that keeps the view covered.
    struct Travel {
        base::Vec2 position{0}, min{0}, max{0};
        base::Vec2 contentSize{0}, viewSize{0};

        base::Vec2 Overshoot(base::Vec2 at) const;
    };

    Object& View() const { return viewport ? *viewport : Owner(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel Measure() const;
    base::Vec2 InContentSpace(base::Vec2 screenPoint) const;
    void SetNormalized(int axis, float position);
    void Coast(int axis, const Travel& travel, float seconds);

    Ref<Pointer> _dragger;
    base::Vec2 _grabPoint{0}, _grabPosition{0}, _lastPosition{0}, _velocity{0};
    std::optional<Travel> _reported;
};

// Whether the object moves with the content of a scroll view, as the rows of a list do.
bool IsScrolled(const Object& object);

}  // namespace engine
