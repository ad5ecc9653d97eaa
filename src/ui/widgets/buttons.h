// Buttons. Each clicks, shrinks under the finger and bounces back. Give the action by BIND, which also names it.
#pragma once

#include <string_view>

#include "ui/controls/common_button.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/pictures.h"

namespace ui {

struct ButtonOptions {
    // Stands before the caption: a glyph, or art such as a currency.
    std::string_view icon;
    float width = 0;
    float height = theme::kButtonHeight;
    // Offline, the click is refused with a notice.
    bool needsNetwork = false;
};

struct ButtonParts {
    Ref<Object> object;
    Ref<SW::UI::CommonButton> button;
    // Whatever is put on the face moves with the press. Tint it to recolour the button.
    ImageRef face;
    ImageRef icon;
    TextRef caption;
};

// Teal: the one thing that the screen is for.
ButtonParts PrimaryButton(const Caption& caption, Action action, const ButtonOptions& options = {});
// Violet: the other ways on.
ButtonParts SecondaryButton(const Caption& caption, Action action, const ButtonOptions& options = {});
// Amber: a reward for an advertisement. It has the video icon unless given another.
ButtonParts RewardButton(const Caption& caption, Action action, ButtonOptions options = {});
// Sand: cancel and decline, on a light panel.
ButtonParts QuietButton(const Caption& caption, Action action, const ButtonOptions& options = {});
ButtonParts ColouredButton(Color face, Color ink, const Caption& caption, Action action,
                           const ButtonOptions& options = {});

struct IconButtonOptions {
    float size = 80;
    Color face = theme::kGlass;
    Color ink = theme::kWhite;
};

// A disc with a glyph. The default suits a dark background.
ButtonParts IconButton(std::string_view icon, Action action, const IconButtonOptions& options = {});
// For the corner of a light panel.
ButtonParts CloseButton(Action action);

// Makes the whole rectangle of any widget a button. A large one should give less than the usual under the finger.
Ref<SW::UI::CommonButton> MakeButton(Node widget, Action action, float pressScale = 0.98f);

}  // namespace ui
