// A drop-down list in the theme's look.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/drop_down.h"
#include "frame/vocabulary.h"

namespace ui {

// Of automatic width; the first option starts chosen.
Ref<engine::DropDown> DropDownList(std::vector<std::string> options, Callback<int> changed = {});

}  // namespace ui
