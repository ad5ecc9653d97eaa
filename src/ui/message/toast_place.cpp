#include "ui/message/toast_place.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/draw/canvas/draw_list.h"
#include "engine/draw/images/image.h"
#include "engine/draw/screen/screen.h"
#include "engine/text/text.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "frame/scenes/scene_base.h"
#include "ui/theme/art.h"

namespace SW {
namespace {

using base::Rect;
namespace screen = engine::screen;

bool IsUnder(const engine::Object& object, const engine::Object& ancestor) {
    for (const engine::Object* at = &object; at; at = at->Parent().Get()) {
        if (at == &ancestor) return true;
    }
    return false;
}

// A backdrop, a dim or a fade: what all the rest stands on.
bool IsBackdrop(const Rect& rect) {
    return rect.width * rect.height >= screen::kWidth * screen::kHeight / 2.0f;
}

// A sprite is named by the last part of its path.
std::string_view SpriteName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

bool IsReadOrPressed(const engine::Graphic& graphic, const Rect& rect) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) return !text->GetText().empty();
    const auto* image = dynamic_cast<const engine::Image*>(&graphic);
    const std::string_view sprite = image && image->sprite ? std::string_view(image->sprite->name) : "";
    const bool isGauge = image && image->mode == engine::Image::Mode::Filled;
    // A picture that says something, as the stars a song has won.
    const bool isIcon = sprite.starts_with(SpriteName(ui::icon::kPrefix));
    // Across the whole screen, as the tabs at the foot of the lobby; the soft shadow of a card says nothing.
    const bool isBar = rect.width >= screen::kWidth && sprite != SpriteName(ui::art::kShadow);
    return isGauge || isIcon || isBar || graphic.Owner().GetInParents<engine::Control>();
}

// What is turned about a point, as the prizes of a wheel, may come to stand anywhere on the circle that it sweeps.
Rect Swept(const engine::Object& object, const Rect& rect) {
    const engine::Object* turned = nullptr;
    for (const engine::Object* at = &object; at; at = at->Parent().Get()) {
        if (at->localAngles.z != 0) turned = at;
    }
    if (!turned) return rect;
    const base::Vec2 pivot = engine::LocalToScreen(*turned).origin;
    float reach = 0;
    for (const base::Vec2 corner :
         {rect.Min(), rect.Max(), base::Vec2(rect.x, rect.y + rect.height), base::Vec2(rect.x + rect.width, rect.y)}) {
        reach = std::max(reach, glm::distance(corner, pivot));
    }
    return Rect::Between(pivot - base::Vec2(reach, reach), pivot + base::Vec2(reach, reach));
}

}  // namespace

Ref<engine::Object> NewestPopup() {
    const Ref<SceneBase> scene = SceneBase::Current();
    const auto popups = scene ? scene->PopUps() : std::vector<Ref<IPopUp>>();
    const auto popup = popups.empty() ? Ref<engine::Component>() : popups.front().As<engine::Component>();
    return popup ? Ref<engine::Object>(popup->Owner()) : nullptr;
}

std::vector<Rect> WhatAToastMustLeaveFree(const engine::Object& except) {
    // While a popup is open, the rest lies behind its dim.
    const Ref<engine::Object> popup = NewestPopup();
    std::vector<Rect> taken;
    for (const engine::PlacedGraphic& placed : engine::DrawList()) {
        const engine::Graphic& graphic = *placed.graphic;
        if (!placed.IsVisible() || IsUnder(graphic.Owner(), except) || engine::IsScrolled(graphic.Owner())) continue;
        if (popup && !IsUnder(graphic.Owner(), *popup)) continue;
        const Rect rect = placed.ScreenRect();
        if (!IsBackdrop(rect) && IsReadOrPressed(graphic, rect)) taken.push_back(Swept(graphic.Owner(), rect));
    }
    return taken;
}

float LowestFreeBottom(std::vector<Rect> taken, Rect band, float height, float clearance) {
    std::erase_if(taken, [band](const Rect& rect) {
        return rect.IsEmpty() || rect.x >= band.x + band.width || rect.x + rect.width <= band.x;
    });
    std::ranges::sort(taken, {}, &Rect::y);
    float bottom = clearance;
    for (const Rect& rect : taken) {
        if (rect.y >= bottom + height + clearance) break;
        bottom = std::max(bottom, rect.y + rect.height + clearance);
    }
    return bottom + height + clearance <= screen::kHeight ? bottom : clearance;
}

}  // namespace SW
