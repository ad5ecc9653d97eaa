/*
 * Builds a frame counter near the top of the screen, a panel of settings, and the button that
 * opens it, all on one canvas. Controls are bound to methods of UserPowerUI and also stored in its
 * fields, so the component can set them again each time the panel opens.
 */
#include "app/developer/developer_tools.h"
#include "app/developer/user_power_ui.h"
#include "frame/developer/database_manager.h"
#include "frame/developer/fps_display.h"
#include "ui/layout/layout.h"
#include "ui/widgets/drop_down_list.h"

namespace app {
namespace {

using namespace ui;
using SW::UserPowerUI;

// Over the fade, which stands still while the panel holds the game paused.
constexpr engine::Sorted kToolsOrder{engine::sorting_layer::kOverlay, 150};
constexpr float kSettingHeight = 72;
constexpr float kListWidth = 300;

// A line of the panel: a caption, and the control on its right.
template <class Control>
Control Setting(const Column& group, const char* caption, Control control) {
    const Row line = group.Add(Sized(0, kSettingHeight, Row({.gap = theme::kGap})));
    line.AddGrowing(Label(caption, theme::kBody.Left()));
    return line.Add(control);
}

// The list starts empty; UserPowerUI::OnWake fills it with an enum's names, and the index it
// reports is cast back to that enum.
Ref<engine::DropDown> EnumList(Callback<int> changed) {
    return Sized(kListWidth, kSettingHeight, DropDownList({}, std::move(changed)));
}

UserPowerUI& BuildDeveloperPanel(Ref<Object> canvas) {
    const Ref<Object> layer = ObjectOf(Group(canvas, "DeveloperPanel"));
    // _activeObject is left unset here, so OnWake takes this layer as the object to show and hide.
    auto& panel = layer->Add<UserPowerUI>();
    const WindowParts window = PopupWindow(layer, {.title = Plain("Developer")});
    window.dim->color = theme::kDim.WithAlpha(0.8f);
    const Column body(window.panel, {.gap = theme::kGap});
    // Makes a column in the body and stores its object in the given field, through which the
    // component later shows or hides the caption and control together.
    const auto group = [&body](Ref<Object>& field) {
        const Column column(body, {.gap = theme::kGap});
        field = ObjectOf(column);
        return column;
    };

    const Column autoPlay = group(panel._autoPlayGroup);
    panel._autoplayToggle = Setting(autoPlay, "Auto-play", Switch(BIND(panel, UserPowerUI::UseAutoPlay)));
    panel._autoPlayType = Setting(autoPlay, "Grades", EnumList(BIND(panel, UserPowerUI::AutoPlayTypeChanged)));
    panel._gameServerType = Setting(group(panel._serverConnectGroup), "Game server",
                                    EnumList(BIND(panel, UserPowerUI::GameServerTypeChanged)));
    panel._cdnServerType =
        Setting(group(panel._networkGroup), "Content server", EnumList(BIND(panel, UserPowerUI::CDNTypeChanged)));
    panel._fpsToggle =
        Setting(group(panel._fpsObjectGroup), "Frame counter", Switch(BIND(panel, UserPowerUI::FPSToggle)));
    body.Add(PrimaryButton(Plain("Done"), BIND(panel, UserPowerUI::ConfirmBtn)));
    return panel;
}

}  // namespace

void BuildDeveloperTools() {
    engine::NewObject("DatabaseManager").Add<SW::DatabaseManager>();

    const Ref<Object> canvas = ScreenCanvas("DeveloperTools", kToolsOrder);
    const TextRef counter = Put(canvas, AtTop(104).Sized(560, 32), Label("", theme::kDetail.OnDark()));
    counter->Owner().Add<FPSDisplay>();

    UserPowerUI& panel = BuildDeveloperPanel(canvas);
    const ButtonParts open =
        IconButton(icon::kBolt, BIND(panel, UserPowerUI::BtnClick), {.size = 44, .face = theme::kInk.WithAlpha(0.6f)});
    // The button was added after the panel, so it is moved behind it; otherwise it would be drawn
    // over the open panel.
    Put(canvas, AtTopRight(2, 108), open).object->MoveToBack();
}

}  // namespace app
