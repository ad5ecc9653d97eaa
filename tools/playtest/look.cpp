/*
 * Turns the live scene into plain lists of what is shown and what can be pressed. Texts and
 * pictures come from the engine's draw list, buttons from the scene's controls tested against that
 * list, and tiles from the play mode's field. The engine measures y from the bottom, so tests are
 * made in its coordinates and a rectangle is flipped only as it goes into a result. Each call
 * reads the scene anew, so a result describes the moment of the call and is out of date once a
 * frame has run.
 */
#include "playtest/look.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "base/text/enum_names.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/draw/images/image.h"
#include "engine/draw/screen/screen.h"
#include "engine/text/text.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "frame/scenes/scene_base.h"
#include "play/mode/guitar_game_mode.h"
#include "play/mode/lane_keys.h"
#include "play/notes/guitar_note_base.h"
#include "play/scene/ingame_scene.h"
#include "ui/message/instance_message.h"
#include "ui/text/common_text.h"

namespace playtest {
namespace {

// Mirrors y and moves the origin from the rectangle's lower edge to its upper one. On a screen
// 1000 high, a rectangle at y 100 that is 50 high comes out at 850.
base::Rect FromTopLeft(base::Rect rect) {
    rect.y = engine::screen::kHeight - rect.y - rect.height;
    return rect;
}

// As the dim of a popup, or a fade.
bool IsVeil(const engine::PlacedGraphic& placed) {
    const base::Rect rect = placed.ScreenRect();
    // Half the screen's area is enough. The area is not cut to the screen, so parts that lie
    // outside count as well.
    return placed.IsVisible() && rect.width * rect.height >= engine::screen::kWidth * engine::screen::kHeight / 2.0f;
}

// Takes the point in the engine's coordinates, not in those of the results. The last test asks the
// router who would get a press there, so a control that lies under another press target is not
// reached.
bool IsReachedAt(const engine::Control& control, base::Vec2 point, std::span<const engine::PlacedGraphic> drawList) {
    return control.IsInteractable() && engine::GroupsAllowInteraction(control.Owner()) &&
           engine::screen::kRect.Contains(point) &&
           engine::PointerRouter::PressTargetAt(point, drawList).Get() == &control.Owner();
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
    const std::vector<engine::PlacedGraphic> drawn = engine::DrawList();
    for (auto placed = drawn.begin(); placed != drawn.end(); ++placed) {
        const auto text = placed->graphic.As<engine::Text>();
        if (!text || text->GetText().empty() || !placed->IsVisible()) continue;
        const auto common = placed->graphic.As<SW::UI::CommonText>();
        const bool clipped = text->IsClipped() || (common && common->IsCutShort());
        const base::Rect rect = placed->ScreenRect();
        // The list runs back to front, so only what comes after the text can cover it; hence the
        // iterators in the outer loop. Both rectangles are still unflipped here.
        const bool dimmed = std::any_of(std::next(placed), drawn.end(), [&rect](const engine::PlacedGraphic& over) {
            return IsVeil(over) && over.ScreenRect().Overlaps(rect);
        });
        texts.push_back({text->GetText(), FromTopLeft(rect), clipped, text->LacksGlyphs(), text->style.size,
                         text->FittedSize(), engine::IsScrolled(text->Owner()), dimmed, placed->graphic});
    }
    return texts;
}

std::optional<ShownToast> CurrentToast() {
    const auto toast = SW::InstanceMessage::Instance();
    // The message object can exist while its group is hidden, so it is the group that decides.
    if (!toast || !toast->_uiGroup->IsActiveInHierarchy()) return std::nullopt;
    return ShownToast{toast->_messageText->GetText(), FromTopLeft(engine::ScreenRect(*toast->_uiGroup))};
}

std::vector<ShownPicture> ShownPictures() {
    std::vector<ShownPicture> pictures;
    for (const engine::PlacedGraphic& placed : engine::DrawList()) {
        const auto image = placed.graphic.As<engine::Image>();
        if (image && image->sprite && placed.IsVisible())
            pictures.push_back({image->sprite->name, FromTopLeft(placed.ScreenRect())});
    }
    return pictures;
}

std::vector<ShownButton> ShownButtons() {
    std::vector<ShownButton> buttons;
    // Placing the scene's graphics costs far more than hitting them, and the scene is the same for every control.
    const std::vector<engine::PlacedGraphic> drawList = engine::DrawList();
    for (const auto& control : engine::SceneRoot().GetAllInChildren<engine::Control>()) {
        const base::Rect rect = engine::ScreenRect(control->Owner());
        // Only the centre counts: a button whose edge is covered is listed, and one whose centre
        // is covered is not. Tap() at the centre of the flipped rectangle hits this same point.
        if (IsReachedAt(*control, rect.Center(), drawList)) {
            buttons.push_back({control->HandlerName(), FromTopLeft(rect), engine::IsScrolled(control->Owner())});
        }
    }
    // Rounding keeps a row together when its heights differ by a fraction: 499.8 and 500.2 both
    // become 500, and x then decides. The index that Driver::Click() takes follows this order.
    std::ranges::sort(buttons, {}, [](const ShownButton& button) {
        return std::pair(std::round(button.rect.Center().y), button.rect.Center().x);
    });
    return buttons;
}

base::Ref<SW::Mode::Guitar::GuitarGameMode> PlayMode() {
    const auto scene = SW::SceneBase::Current().As<SW::IngameScene>();
    // Null in any other scene, so callers must check, as ShownTiles() does.
    return scene ? scene->_gameMode : nullptr;
}

std::vector<ShownTile> ShownTiles() {
    std::vector<ShownTile> tiles;
    const auto mode = PlayMode();
    if (!mode) return tiles;
    for (const SW::Mode::Guitar::GuitarNoteBase& note : mode->Field().Notes()) {
        if (note.NoteType() == SW::Mode::Guitar::GuitarNoteType::Miss) continue;
        const base::Rect rect = BoundsOnScreen(note);
        if (!rect.Overlaps(engine::screen::kRect)) continue;
        tiles.push_back({std::string(base::EnumName(note.NoteType())), static_cast<int>(note.Line()) - 1,
                         FromTopLeft(rect), note.ValidInputDown()});
    }
    return tiles;
}

}  // namespace playtest
