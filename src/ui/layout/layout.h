// All that a *_layout.cpp needs. Such a file says `using namespace ui;`. See docs/screens.md.
#pragma once

#include "engine/core/build.h"
#include "ui/layout/place.h"
#include "ui/layout/stack.h"
#include "ui/theme/art.h"
#include "ui/theme/theme.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/choices.h"
#include "ui/widgets/frames.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/pictures.h"
