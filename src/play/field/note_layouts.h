// The templates of the notes, dressed in the default skin. A note's origin is the middle of its foot.
#pragma once

#include "frame/vocabulary.h"

namespace SW::Mode::Guitar {

Ref<Object> BuildStartNote();
Ref<Object> BuildTapNote();
Ref<Object> BuildLongNote();
Ref<Object> BuildMissNote();
Ref<Object> BuildBonusNote();
Ref<Object> BuildBonusBoxNote();

}  // namespace SW::Mode::Guitar
