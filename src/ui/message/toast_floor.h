// Marks a bar that a screen keeps at its foot, such as the lobby's tabs: a toast stands on it rather than covering it.
#pragma once

#include "frame/vocabulary.h"

namespace SW {

class ToastFloor : public Component {};

}  // namespace SW
