/*
 * Dresses a popup as a stage and makes the pieces of a reward scene. FurnishStage repaints the
 * background that FurnishPopup has already hung on the popup, so it has to run after it, as
 * StageFrame does. The title and the close button place themselves on the stage they are given;
 * the halo, the confetti and the count come back unplaced, for the caller to put.
 */
#include "ui/widgets/celebration.h"

#include "engine/draw/particles/particles.h"
#include "ui/theme/art.h"
#include "ui/widgets/indicators.h"

namespace ui {

void FurnishStage(SW::Popup& popup) {
    popup._bgImage->sprite = engine::LoadSprite(art::kBackdrop);
    popup._bgImage->color = theme::kWhite;
    popup._bgAlphaMaxValue = 1;
}

TextRef StageTitle(Node stage, const Caption& caption) {
    return Put(stage, AtTop(theme::kTopBarHeight - 22).Inset(116),
               LocalisedLabel(caption, theme::kTitle.Sized(50).OnDark()));
}

Ref<Object> StageCloseButton(Node stage, Action action) {
    // Hangs from the same height as StageTitle, whose inset of 116 leaves room for this disc of
    // 72.
    const ButtonParts button = IconButton(icon::kClose, std::move(action), {.size = 72});
    return Put(stage, AtTopRight(theme::kMargin, theme::kTopBarHeight - 22), button).object;
}

Ref<Object> Halo(float size, Color color) {
    const Ref<Object> halo = Named("Halo", Box(size, size));
    Put(halo, AtCentre(), Glow(size, color.WithAlpha(0.4f)))->blend = engine::Blend::Additive;
    // Put after the glow, so the rays turn in front of it.
    Put(halo, AtCentre(), Rays(size, color.WithAlpha(0.2f)))->blend = engine::Blend::Additive;
    return halo;
}

Ref<Object> Confetti() {
    const Ref<Object> confetti = Named("Confetti", Box(1, 1));
    // An emitter has a single colour, so there is one for each of the four: 4 x 12 = 48 pieces to
    // a burst.
    for (const Color color : {theme::kGold, theme::kCoral, theme::kTeal, theme::kLavender}) {
        auto& emitter = confetti->Add<engine::ParticleEmitter>(engine::ParticleSettings{
            .sprite = engine::LoadSprite("common/confetti"),
            .burst = 12,
            .lifetime = {1.1f, 1.9f},
            .speed = {320, 820},
            .direction = {20, 160},
            .width = {14, 26},
            .spin = {-420, 420},
            .gravity = {0, -900},
        });
        emitter.color = color;
        emitter.hitTarget = false;
    }
    return confetti;
}

Ref<SW::TextCountAnimation> RewardCount(float textSize) {
    const Ref<SW::TextCountAnimation> count = CountingLabel(theme::kDisplay.Sized(textSize).OnDark());
    // CountingLabel turns this on; a reward should not read "+0" before it counts.
    count->viewZero = false;
    count->_usePlusMark = true;
    return count;
}

}  // namespace ui
