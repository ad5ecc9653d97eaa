// A tween that flips through pictures.
#pragma once

#include <vector>

#include "engine/draw/images/sprite.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Shows the sprites in turn on the object's image, over `seconds` (their number divided by the frame rate).
Tween Frames(Ref<Object> object, std::vector<SpriteRef> sprites, float seconds);

}  // namespace engine::tween
