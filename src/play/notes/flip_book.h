// Shows pictures in turn, each for a time of its own.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/draw/images/sprite.h"
#include "frame/vocabulary.h"

namespace SW {

// A sprite without a time, or a time without a sprite, is left out.
struct FlipBook {
    std::vector<engine::SpriteRef> sprites;
    std::vector<float> frameTimes;

    std::size_t Count() const { return std::min(sprites.size(), frameTimes.size()); }

    // Both begin a frame later, by switching on the image or sprite renderer. The book must outlive them.
    template <class Graphic>
    Routine Loop(Ref<Graphic> graphic) const {
        if (Count() == 0) co_return;
        co_await NextFrame();
        for (;;) co_await Pass(graphic);
    }
    template <class Graphic>
    Routine PlayOnce(Ref<Graphic> graphic) const {
        co_await NextFrame();
        co_await Pass(graphic);
        graphic->SetEnabled(false);
    }

private:
    template <class Graphic>
    Routine Pass(Ref<Graphic> graphic) const {
        graphic->SetEnabled(true);
        for (std::size_t frame = 0; frame < Count(); ++frame) {
            graphic->sprite = sprites[frame];
            co_await Seconds(frameTimes[frame]);
        }
    }
};

}  // namespace SW
