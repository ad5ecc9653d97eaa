// A fixture for touching things on a canvas. Points count from the middle of the screen, with y up.
#pragma once

#include "engine/draw/images/image.h"
#include "engine/ui/scroll_view.h"
#include "support/picture_test.h"

namespace support {

class TouchTest : public PictureTest {
protected:
    static base::Vec2 OnScreen(base::Vec2 point) { return engine::screen::kSize / 2.0f + point; }

    static engine::Object& Panel(engine::Object& parent, base::Vec2 size, base::Vec2 position = {0, 0}) {
        return parent.AddChild("Panel", {.position = position, .size = size}).Add<engine::Image>().Owner();
    }

    // 400 x 400, with its content at the top left.
    template <class View = engine::ScrollView>
    static View& Scroller(engine::Object& parent, base::Vec2 contentSize) {
        View& view = Panel(parent, {400, 400}).template Add<View>();
        view.content = view.Owner().AddChild(
            "Content", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = contentSize});
        return view;
    }

    // Presses, and moves by `step` in each frame. The finger stays down.
    void Drag(base::Vec2 from, base::Vec2 step, int frames) {
        FingerDown(OnScreen(from));
        Step();
        for (int frame = 1; frame <= frames; ++frame) {
            FingerMove(OnScreen(from + step * static_cast<float>(frame)));
            Step();
        }
    }

    void Lift() {
        FingerUp();
        Step();
    }
};

}  // namespace support
