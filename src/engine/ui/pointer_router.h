// Turns the frame's touches into pointer events on UI objects. Reach it as Global<PointerRouter>().
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/draw/canvas/draw_list.h"
#include "engine/ui/pointer.h"

namespace engine {

struct Touch;

class PointerRouter {
public:
    // In screen pixels.
    int dragThreshold = 10;

    // Whether the finger is over something of the UI that takes touches; in the frame of its release too.
    bool IsOverUi(int finger) const;
    bool IsAnyFingerOverUi() const;

    // The object that a press at this screen point would go to; the second for many points of one unchanged frame.
    static Ref<Object> PressTargetAt(base::Vec2 screenPoint);
    static Ref<Object> PressTargetAt(base::Vec2 screenPoint, std::span<const PlacedGraphic> drawList);

    // The frame loop's phase, right after input is read.
    void Route();

private:
    Pointer* Find(int finger) const;
    // Those whose end was never reported, as when the input was captured.
    void DropLostFingers(std::span<const Touch> touches);
    void Press(int finger, base::Vec2 position);
    void Move(Pointer& pointer, base::Vec2 position) const;
    void Release(Pointer& pointer, bool mayClick);

    std::vector<std::unique_ptr<Pointer>> _pointers;
    std::vector<int> _releasedOverUi;
};

}  // namespace engine
