/*
 * Builds buttons as nested objects: the outer one takes the touch, a group inside it bounces, and
 * the face inside that shrinks while held. The captioned kinds differ only in colours and default
 * icon and all go through ColouredButton; CloseButton is an IconButton with fixed options. Both
 * paths meet in ButtonAround, which uses MakeButton to attach the behaviour. The returned parts
 * let a screen reach the face, icon and caption afterwards.
 */
#include "ui/widgets/buttons.h"

#include <algorithm>

#include "ui/layout/stack.h"
#include "ui/theme/art.h"

namespace ui {
namespace {

// Shares of a button's height.
constexpr float kLipShare = 0.08f;
// At a height of 96 the icon is about 44 pixels and the side padding about 23.
constexpr float kIconShare = 0.46f;
constexpr float kSideShare = 0.24f;
constexpr float kGlyphShare = 0.54f;
// However small a round button is drawn, it catches a finger over this much.
constexpr float kSmallestTouch = 76;

// The held look and the bounce each scale an object of their own, which leaves the button's own scale to the screen.
ButtonParts ButtonAround(ImageRef face, Vec2 size, Action action) {
    const Ref<Object> object = Named("Button", Box(size.x, size.y));
    const Ref<SW::UI::CommonButton> button = MakeButton(object, std::move(action), 0.95f);
    const Ref<Object> bounce = Group(object, "Bounce");
    Put(bounce, Stretch(), face);
    button->pressTarget = face->Owner();
    // The group is animated, not the face, so a bounce and a press can overlap without overwriting
    // each other's scale.
    button->_animationObjList = {bounce};
    return {object, button, face};
}

}  // namespace

ButtonParts ColouredButton(Color face, Color ink, const Caption& caption, Action action, const ButtonOptions& options) {
    const float height = options.height, side = height * kSideShare;
    ButtonParts parts = ButtonAround(ButtonFace(face), {options.width, height}, std::move(action));
    parts.button->_onlineCheck = options.needsNetwork;

    // The last padding value makes up for the lip: at a height of 96 it is 7.68 + 4 = 11.68,
    // against 4 on the opposite side, which centres the content on the part above the lip.
    const Row content(parts.face, {.gap = theme::kSmallGap, .padding = {side, side, 4, height * kLipShare + 4}});
    // Without an icon in the options, nothing is assigned to parts.icon, so callers should test it
    // before use.
    if (!options.icon.empty()) parts.icon = content.Add(Icon(options.icon, height * kIconShare, ink));
    // The caption grows more slowly than the button: 33.2 at a height of 96 and 28.4 at 72.
    const theme::TextLook look{.size = 14 + height * 0.2f, .color = ink};
    parts.caption = content.Add(LocalisedLabel(caption, look));
    return parts;
}

ButtonParts PrimaryButton(const Caption& caption, Action action, const ButtonOptions& options) {
    return ColouredButton(theme::kTeal, theme::kWhite, caption, std::move(action), options);
}

ButtonParts SecondaryButton(const Caption& caption, Action action, const ButtonOptions& options) {
    return ColouredButton(theme::kViolet, theme::kWhite, caption, std::move(action), options);
}

// Takes the options by value because it fills in the icon; one chosen by the caller is kept.
ButtonParts RewardButton(const Caption& caption, Action action, ButtonOptions options) {
    if (options.icon.empty()) options.icon = icon::kVideo;
    return ColouredButton(theme::kAmber, theme::kWhite, caption, std::move(action), options);
}

ButtonParts QuietButton(const Caption& caption, Action action, const ButtonOptions& options) {
    return ColouredButton(theme::kSand, theme::kPlum, caption, std::move(action), options);
}

ButtonParts IconButton(std::string_view icon, Action action, const IconButtonOptions& options) {
    ButtonParts parts = ButtonAround(Picture(art::kDisc, options.face), Vec2(options.size), std::move(action));
    parts.icon = Put(parts.face, AtCentre(), Icon(icon, options.size * kGlyphShare, options.ink));
    // A button of 60, such as CloseButton's, gains 8 pixels on every side. From 76 up, the area
    // that MakeButton stretches over the button is enough.
    if (options.size < kSmallestTouch) Put(parts, AtCentre().Sized(kSmallestTouch, kSmallestTouch), Blocker());
    return parts;
}

ButtonParts CloseButton(Action action) {
    return IconButton(icon::kClose, std::move(action), {.size = 60, .face = theme::kSand, .ink = theme::kMuted});
}

// Turns any widget into a button, not only those built here. The action is added to `clicked` as
// one listener, so a screen can add more.
Ref<SW::UI::CommonButton> MakeButton(Node widget, Action action, float pressScale) {
    // Covers the whole widget to catch touches, and goes behind the children that are already
    // there.
    Put(widget, Stretch(), Blocker())->Owner().MoveToBack();
    auto& button = widget->Add<SW::UI::CommonButton>();
    button.pressScale = pressScale;
    button.clicked.Add(std::move(action));
    return button;
}

}  // namespace ui
