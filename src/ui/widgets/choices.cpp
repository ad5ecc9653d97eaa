/*
 * Builds toggles and tabs out of plain shapes. Switches, check boxes, choices and tab toggles all
 * pass through MakeToggle, which makes a whole widget tappable and ties the caller's callback to
 * it; what differs is how each shows its state. A switch has a knob that reads the toggle on each
 * late frame, a check box and a choice hand the toggle a mark, and tabs carry two complete looks
 * of which one is active. TabButtons and TabToggles share those looks from TabLooks and differ in
 * who swaps them.
 */
#include "ui/widgets/choices.h"

#include <algorithm>

#include "engine/core/build.h"
#include "engine/core/time.h"
#include "ui/controls/click_sound.h"
#include "ui/layout/stack.h"
#include "ui/theme/art.h"
#include "ui/widgets/buttons.h"

namespace ui {
namespace {

constexpr Vec2 kSwitchSize{104, 58};
constexpr float kKnobSize = 46;
constexpr float kSlideSeconds = 0.12f;
constexpr float kCheckBoxSize = 48;
constexpr float kChoiceHeight = 76;
constexpr float kTabsHeight = 72;
constexpr float kTabsPadding = 6;

// Follows the toggle, however that was switched.
class SwitchKnob : public Component {
public:
    SwitchKnob(ToggleRef toggle, ImageRef track) : _toggle(toggle), _track(track) {}

    // Makes the next frame jump to the toggle's state, so that a screen which opens with the
    // switch on does not show it sliding there.
    void OnEnable() override { _settled = false; }
    void OnLateFrame() override {
        // The share of the way to go in this frame. At 60 frames a second it is 0.0167 / 0.12,
        // about 0.14, so a slide takes some eight frames; a reach of 1 gets to either end at once.
        // Unscaled time keeps it moving while the game is paused.
        const float reach = _settled ? engine::time::UnscaledDelta() / kSlideSeconds : 1;
        _settled = true;
        _on = base::Clamp01(_on + (_toggle->IsOn() ? reach : -reach));
        _track->color = base::Lerp(theme::kEmpty, theme::kTeal, _on);
        // The knob's middle travels 104 - 58 = 46, from -23 to 23. With a knob of 46 this leaves a
        // gap of 6 at the ends, the same as above and below it.
        Owner().placement.position.x = (_on - 0.5f) * (kSwitchSize.x - kSwitchSize.y);
    }

private:
    ToggleRef _toggle;
    ImageRef _track;
    float _on = 0;
    bool _settled = false;
};

template <class Toggle>
Ref<Toggle> MakeToggle(Node widget, Callback<bool> changed) {
    // Pictures let touches through, so this gives the widget a target over its whole rectangle. It
    // goes to the back to lie behind what the widget already holds.
    Put(widget, Stretch(), Blocker())->Owner().MoveToBack();
    auto& toggle = widget->Add<Toggle>();
    toggle.clickSound = SW::UI::DefaultClickSound();
    toggle.pressScale = 0.98f;
    toggle.changed.Add(std::move(changed));
    return toggle;
}

TabsParts TabLooks(const std::vector<Tab>& tabs) {
    const Row row({.gap = 0, .padding = All(kTabsPadding), .height = kTabsHeight});
    CardBehind(row, {.color = theme::kSand, .radius = theme::kPill, .lift = 0});
    TabsParts parts{row.object};
    for (const Tab& tab : tabs) {
        const Ref<Object> area = row.Add(Named("Tab", Box()));
        const auto look = [&](Color face, Color ink) {
            const ImageRef pill = Put(area, Stretch(), Pill(face));
            Put(pill, AtCentre().Inset(theme::kSmallGap), LocalisedLabel(tab.caption, theme::kBody.In(ink)));
            return ObjectOf(pill);
        };
        parts.off.push_back(look(theme::kClear, theme::kMuted));
        parts.on.push_back(look(theme::kPlum, theme::kWhite));
        // parts.tabs is still empty for the first tab alone, which makes that one start selected.
        // The area must therefore be pushed after these two lines.
        parts.on.back()->SetActive(parts.tabs.empty());
        parts.off.back()->SetActive(!parts.tabs.empty());
        parts.tabs.push_back(area);
    }
    return parts;
}

}  // namespace

ToggleRef Switch(Callback<bool> changed) {
    const ImageRef track = Named("Switch", Sized(kSwitchSize.x, kSwitchSize.y, Pill(theme::kEmpty)));
    const ToggleRef toggle = MakeToggle<SW::UI::CommonToggle>(track, std::move(changed));
    const ImageRef knob = Put(track, AtCentre().Sized(kKnobSize, kKnobSize), Picture(art::kDisc));
    // Needs the finished toggle, since the knob asks it for its state rather than waiting for a
    // callback.
    knob->Owner().Add<SwitchKnob>(toggle, track);
    return toggle;
}

ToggleRef CheckBox(const Caption& caption, Callback<bool> changed) {
    const Row row({.gap = 16, .align = align::kLeft, .height = kChoiceHeight});
    const ToggleRef toggle = MakeToggle<SW::UI::CommonToggle>(Named("CheckBox", row), std::move(changed));
    const ImageRef box = row.Add(Sized(kCheckBoxSize, kCheckBoxSize, Rounded(theme::kEmpty, 14)));
    // Inset by 4 and with a radius smaller by 4 (14 to 10), so the rim keeps an even width round
    // the corners.
    Put(box, Stretch(4), Rounded(theme::kWhite, 10));
    // Covers the box, white middle included, so a ticked box is solid teal.
    const ImageRef mark = Put(box, Stretch(), Hidden(Rounded(theme::kTeal, 14)));
    Put(mark, AtCentre(), Icon(icon::kCheck, 34));
    toggle->mark = mark->Owner();
    if (!caption.IsEmpty()) row.Add(LocalisedParagraph(caption, theme::kBody.Left()));
    return toggle;
}

ChoiceParts Choice(const Caption& caption, Ref<engine::ToggleGroup> group, Callback<bool> changed) {
    const CardParts tile = Card({.height = kChoiceHeight, .radius = theme::kSmallRadius, .lift = 0.25f});
    const ToggleRef toggle = MakeToggle<SW::UI::CommonToggle>(Named("Choice", tile), std::move(changed));
    const ImageRef mark = Put(tile, Stretch(), Hidden(Rounded(theme::kTeal, theme::kSmallRadius)));
    // Covers all but a rim of 4 of the teal shape, which leaves a ring around a faint tint. Being
    // a child of the mark, it comes and goes with it, as does the tick.
    Put(mark, Stretch(4), Rounded(base::Lerp(theme::kWhite, theme::kTeal, 0.1f), theme::kSmallRadius - 4));
    Put(mark, AtLeft(14), Icon(icon::kCheck, 28, theme::kTeal));
    toggle->mark = mark->Owner();
    toggle->SetGroup(group);
    // Clear of the mark on both sides, so that it stays centred; a long caption takes two lines.
    const TextRef label = Put(tile, Stretch(Sides(46, 4)), LocalisedLabel(caption, theme::kBody.Sized(27)));
    return {tile.object, toggle, label};
}

TabsParts TabButtons(const std::vector<Tab>& tabs) {
    const TabsParts parts = TabLooks(tabs);
    // Nothing here touches the looks after the first state: the action has to lead to the screen
    // swapping `on` and `off`.
    for (std::size_t index = 0; index < tabs.size(); ++index) MakeButton(parts.tabs[index], tabs[index].action);
    return parts;
}

TabsParts TabToggles(const std::vector<Tab>& tabs) {
    const TabsParts parts = TabLooks(tabs);
    // Lives on the row itself, so it goes when the tabs go.
    auto& group = parts.object->Add<engine::ToggleGroup>();
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const Action& action = tabs[index].action;
        // A toggle without a bound method goes by its object's name.
        if (!action.Name().empty()) parts.tabs[index]->name = action.Name();
        // The action is captured by value, because `tabs` belongs to the caller and may be gone
        // when the tab is tapped.
        const auto toggle =
            MakeToggle<SW::UI::CommonTabToggle>(parts.tabs[index], [action, off = parts.off[index]](bool on) {
                // Looks after the unselected look alone; the selected one is given to the toggle
                // as its frame below. The action is held back when the tab is switched off, so a
                // change of tab runs just the new tab's.
                off->SetActive(!on);
                if (on) action();
            });
        toggle->_frames = {parts.on[index]};
        toggle->SetGroup(group);
        // Agrees with TabLooks, which has already shown the first tab as the selected one.
        toggle->SetOnQuietly(index == 0);
    }
    return parts;
}

}  // namespace ui
