// A fixture for looking at what the engine draws.
#pragma once

#include <memory>

#include "engine/draw/canvas/canvas.h"
#include "engine/draw/screen/screen.h"
#include "support/engine_test.h"

namespace support {

// Equal in red, green and blue, but for rounding.
inline testing::Matcher<base::Color> IsNear(base::Color color) {
    using base::Color;
    const auto channel = [&](const char* name, float Color::* member) {
        return testing::Field(name, member, testing::FloatNear(color.*member, 0.02f));
    };
    return testing::AllOf(channel("r", &Color::r), channel("g", &Color::g), channel("b", &Color::b));
}

class PictureTest : public EngineTest {
protected:
    // The object of a canvas, made on first use.
    engine::Object& Page() {
        if (!_page) _page = engine::NewCanvas("Page").Owner();
        return *_page;
    }

    // Draws into a window of this size. Call it before anything is drawn.
    static void UseWindow(int width, int height) {
        const std::shared_ptr renderer = platform::CreateOffscreenRenderer(width, height);
        engine::screen::SetRendererSource([renderer]() -> platform::Renderer& { return *renderer; });
    }

    const platform::Bitmap& Shoot() { return _shot = engine::screen::Capture(); }
    // A pixel of the last shot, counted from its middle with y up.
    base::Color At(int x, int y) const { return _shot.At(_shot.width / 2 + x, _shot.height / 2 - 1 - y).ToColor(); }

private:
    engine::Ref<engine::Object> _page;
    platform::Bitmap _shot;
};

}  // namespace support
