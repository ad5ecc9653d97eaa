/*
 * Builds the pause menu's objects and hands them to IngameMenu, which does the moving.
 * BuildIngameMenu makes the dimmed screen and the card, then the entries, then the two
 * confirmations, which need the icons of their entries. The entries and confirmations are children
 * of the menu and not of the card, so the card's unrolling does not scale them; the title is
 * inside the card and grows with it.
 */
#include <string_view>
#include <utility>

#include "play/pause/ingame_menu.h"
#include "play/scene/screen_order.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

// Narrow enough for a confirmation to be off the screen at the start of its slide.
constexpr float kMenuWidth = 480;
constexpr float kMenuPadding = 36;
// 480 less 36 on either side gives 408.
constexpr float kEntryWidth = kMenuWidth - 2 * kMenuPadding;
constexpr float kMenuTop = 330;
constexpr float kMenuHeight = 484;
constexpr float kFirstEntryTop = 120;

CardParts MenuCard(float height) {
    return Card({kMenuWidth, height, theme::kCream, theme::kPanelRadius, 1});
}

ButtonParts AddEntry(IngameMenu& menu, ButtonParts button) {
    // Counted before the entry is pushed, so the first has nothing above it and sits at 330 + 120
    // = 450, and each later one is a button and a gap lower. The order of calls is therefore the
    // order on screen, and also that of the slides.
    const float above = static_cast<float>(menu._actionGroup.size()) * (theme::kButtonHeight + theme::kGap);
    menu._actionGroup.push_back(button.object);
    return Put(menu, AtTop(kMenuTop + kFirstEntryTop + above).Sized(kEntryWidth, theme::kButtonHeight), button);
}

IngameMenu::Confirmation Asking(IngameMenu& menu, const ButtonParts& entry, const Caption& question, Action yes,
                                Action no) {
    // Both confirmations take this same spot, one gap below the card's end at 330 + 484 = 814.
    const CardParts card = Put(menu, AtTop(kMenuTop + kMenuHeight + theme::kGap), MenuCard(240));
    const Column body(card, {.padding = Sides(kMenuPadding, 28)});
    body.AddGrowing(LocalisedParagraph(question));
    const Row answers(body, {.height = theme::kSmallButtonHeight});
    const ButtonOptions small{.height = theme::kSmallButtonHeight};
    answers.Add(QuietButton("NO", std::move(no), small));
    answers.Add(ColouredButton(theme::kCoral, theme::kWhite, "YES", std::move(yes), small));
    // The entry's present sprite is kept as the closed one, so the entry must have been made with
    // an icon. The place stays at zero until OnWake reads it.
    return {card.object, entry.icon, engine::LoadSprite(icon::kQuestion), entry.icon->sprite};
}

}  // namespace

Ref<IngameMenu> BuildIngameMenu(Ref<FadeInOut> fade, Ref<SceneLoader> loader) {
    const Ref<Object> screen = ScreenCanvas("IngameMenu", screen_order::kPause);
    auto& menu = screen->Add<IngameMenu>();
    // _gameMode is not set here, and MenuOpen calls through it, so it has to be set before the
    // menu is first opened.
    menu._fadeInOut = fade;
    menu._sceneLoader = loader;
    Put(screen, Stretch(), Blocker(theme::kDim.WithAlpha(0.7f)));
    menu._buttonBG = Put(screen, AtTop(kMenuTop), MenuCard(kMenuHeight)).object;
    Put(menu._buttonBG, AtTop(32).Inset(kMenuPadding), LocalisedLabel("PAUSE_TITLE", theme::kTitle.In(theme::kPlum)));

    AddEntry(menu, PrimaryButton("PAUSE_CONTINUE", BIND(menu, IngameMenu::ClickContinueBtn), {.icon = icon::kPlay}));
    const ButtonParts replay =
        AddEntry(menu, SecondaryButton("RUN_RETRY", BIND(menu, IngameMenu::ClickReplayBtn), {.icon = icon::kRetry}));
    const ButtonParts home =
        AddEntry(menu, SecondaryButton("RUN_HOME", BIND(menu, IngameMenu::ClickHomeBtn), {.icon = icon::kHome}));
    menu._replaySelectUI = Asking(menu, replay, "PAUSE_REPLAY_ASK", BIND(menu, IngameMenu::ClickReplayOk),
                                  BIND(menu, IngameMenu::ClickReplayCancel));
    menu._homeSelectUI = Asking(menu, home, "PAUSE_HOME_ASK", BIND(menu, IngameMenu::ClickHomeOk),
                                BIND(menu, IngameMenu::ClickHomeCancel));
    return menu;
}

}  // namespace SW
