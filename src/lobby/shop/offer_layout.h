// What the two shops share of their looks.
#pragma once

#include "ui/layout/place.h"

namespace SW {

// Hidden. Shown, it covers the button and takes its touches.
Ref<Object> OfflineBlockOver(ui::Node button);

}  // namespace SW
