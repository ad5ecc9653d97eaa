// A guitar string lights up and vibrates when a tile in its lane sounds.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "play/mode/play_field_parts.h"

namespace SW::Mode::Guitar {

class LaneFlash {
public:
    explicit LaneFlash(const LaneFlashParts& parts) : _parts(parts) {}

    void Reset();
    // Does nothing for a lane without a string.
    void Flash(int lane);

private:
    const LaneFlashParts& _parts;
    std::vector<engine::Tween> _noteLineTween;
};

}  // namespace SW::Mode::Guitar
