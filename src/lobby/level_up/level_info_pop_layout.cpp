/*
 * Lays out the level popup: a medal with the level, a gauge, and a list of what the next level
 * brings. The texts start empty, and the groups stored in the popup let it switch between the
 * usual view and the one for the highest level.
 */
#include "lobby/level_up/level_info_pop.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

constexpr int kTitleSlots = 3;

// The whole line, for hiding it, and its text, for filling it.
struct UnlockLineParts {
    Ref<Object> object;
    TextRef text;
};

UnlockLineParts UnlockLine(const Column& list, std::string_view picture) {
    const Row line(list, {.gap = 16, .padding = Sides(theme::kGap), .height = 76});
    CardBehind(line, {.radius = theme::kSmallRadius, .lift = 0.25f});
    line.Add(Icon(picture, 46, theme::kViolet));
    return {line.object, line.AddGrowing(Label("", theme::kBody.Left()))};
}

}  // namespace

Ref<LevelInfoPop> BuildLevelInfoPop() {
    auto [popup, panel] = PopupFrame<LevelInfoPop>({.title = "LEVEL_INFO_TITLE"});
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, LevelInfoPop::OnClickClose));
    const Column body(panel, {.gap = theme::kGap});

    const Ref<Object> stand = body.Add(Box(0, 220));
    // Rays, medal and number share one centre and are added from back to front.
    Put(stand, AtCentre(), Rays(380, theme::kGold.WithAlpha(0.5f)));
    Put(stand, AtCentre(), Icon("level_up/medal", 220));
    popup->_levelText = Put(stand, AtCentre().Sized(120, 110), Label("", theme::kScore.Sized(88).OnDark()));
    popup->_expGaugeImage = body.Add(Gauge({.height = 26})).fill;
    popup->_expText = body.Add(Label("", theme::kBody.In(theme::kMuted)));
    // Only the experience text is in this group. The gauge stays outside it, and so remains
    // visible, full, at the highest level.
    popup->_expGroup = ObjectOf(popup->_expText);
    popup->_maxLevelDescription = ObjectOf(body.Add(LocalisedParagraph("LEVEL_INFO_MAX")));

    const Column next(body, {.gap = 12});
    popup->_bottomGroup = next.object;
    next.Add(SectionHeading("LEVEL_INFO_NEXT"));
    popup->_rewardText = UnlockLine(next, art::kGold).text;
    for (int slot = 0; slot < kTitleSlots; ++slot) {
        const UnlockLineParts line = UnlockLine(next, icon::kMusic);
        // Both lists grow together, which keeps a slot and its title under the same index.
        popup->_musicTitleSlots.push_back(line.object);
        popup->_musicTitleTexts.push_back(line.text);
    }
    return Hidden(popup);
}

}  // namespace SW
