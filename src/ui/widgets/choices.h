// Switches, check boxes, one-of-many choices and tabs.
#pragma once

#include <vector>

#include "ui/controls/common_toggle.h"
#include "ui/widgets/labels.h"

namespace ui {

using ToggleRef = Ref<SW::UI::CommonToggle>;

// All start off; SetOnQuietly gives the first state.
ToggleRef Switch(Callback<bool> changed = {});
// The caption beside the box is part of what can be tapped.
ToggleRef CheckBox(const Caption& caption, Callback<bool> changed = {});

struct ChoiceParts {
    Ref<Object> object;
    ToggleRef toggle;
    TextRef caption;
};

// A tile that is ringed and ticked while it is the chosen one of its group.
ChoiceParts Choice(const Caption& caption, Ref<engine::ToggleGroup> group, Callback<bool> changed = {});

struct Tab {
    Caption caption;
    Action action;
};

struct TabsParts {
    Ref<Object> object;
    // By tab: its whole area, and its selected and unselected looks.
    std::vector<Ref<Object>> tabs, on, off;
};

// Plain buttons: the screen shows `on` or `off` for each. The first tab starts selected.
TabsParts TabButtons(const std::vector<Tab>& tabs);
// A group of CommonTabToggle, which keeps its looks itself. An action runs when its tab is switched on.
TabsParts TabToggles(const std::vector<Tab>& tabs);

}  // namespace ui
