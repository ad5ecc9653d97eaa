#include "playtest/look.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"
#include "engine/text/text.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_router.h"
#include "frame/scenes/scene_base.h"

namespace playtest {
namespace {

base::Rect FromTopLeft(base::Rect rect) {
    rect.y = engine::screen::kHeight - rect.y - rect.height;
    return rect;
}

bool IsReachedAt(const engine::Control& control, base::Vec2 point) {
    return control.IsInteractable() && engine::GroupsAllowInteraction(control.Owner()) &&
           engine::screen::kRect.Contains(point) &&
           engine::PointerRouter::PressTargetAt(point).Get() == &control.Owner();
}

}  // namespace

std::vector<std::string> ShownPopups() {
    std::vector<std::string> names;
    if (const auto scene = SW::SceneBase::Current()) {
        for (const auto& popup : scene->PopUps()) {
            if (const auto component = popup.As<engine::Component>()) names.push_back(component->ClassName());
        }
    }
    return names;
}

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const engine::PlacedGraphic& placed : engine::DrawList()) {
        const auto text = placed.graphic.As<engine::Text>();
        if (!text || text->GetText().empty() || !placed.IsVisible()) continue;
        texts.push_back({text->GetText(), FromTopLeft(placed.ScreenRect()), text->IsClipped()});
    }
    return texts;
}

std::vector<ShownButton> ShownButtons() {
    std::vector<ShownButton> buttons;
    for (const auto& control : engine::SceneRoot().GetAllInChildren<engine::Control>()) {
        const base::Rect rect = engine::ScreenRect(control->Owner());
        if (IsReachedAt(*control, rect.Center())) buttons.push_back({control->HandlerName(), FromTopLeft(rect)});
    }
    std::ranges::sort(buttons, {}, [](const ShownButton& button) {
        return std::pair(std::round(button.rect.Center().y), button.rect.Center().x);
    });
    return buttons;
}

std::vector<ShownTile> ShownTiles() {
    return {};
}

}  // namespace playtest
