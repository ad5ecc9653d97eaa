/*
 * Moves a prize's icon from a hit note to its counter. FlyGoldIcon and FlyBoxIcon both go through
 * Fly, which takes an image from the pool and lets one tween drive its size and place; on arrival
 * it calls back and then releases the image. The gold icon also loops through its sprites on the
 * way.
 */
#include "play/mode/icon_flights.h"

#include "engine/tween/sprite_frames.h"
#include "frame/utility/common_utility.h"

namespace SW::Mode::Guitar {
namespace {

// From a note's foot to its middle.
constexpr Vec3 kIconLift{0, 1.615f, 0};
constexpr Vec2 kIconEndSize{90, 90};
constexpr float kIconSpinDelay = 0.1f;

struct IconRoute {
    const Object& note;
    Ref<Object> counter;
    Vec2 startSize;
};

Ref<Object> Fly(const IconFlightParts& parts, ImagePool& pool, const IconRoute& route, const Action& arrived) {
    const ImagePool::Wrapper taken = pool.Take();
    const Ref<Object> icon = taken.Value->Owner();
    // The start is copied, since the tween outlives `route` and the note may move on. The
    // counter's position is read at each step instead.
    const auto place = [icon, start = route.note.WorldPosition() + kIconLift, counter = route.counter,
                        startSize = route.startSize](float share) {
        icon->SetSize(base::LerpUnclamped(startSize, kIconEndSize, share));
        icon->SetWorldPosition(SWUtility::CommonUtility::BezierCurve(share, start, start, counter->WorldPosition()));
    };
    // Without this the icon could show where its last flight ended until the tween first runs.
    place(0);
    engine::tween::Value(icon, 0, 1, parts._iconMoveTime, place).With(parts._goodsAniTweenType).Then([=] {
        // The sprite loop has no end of its own and would go on running on the pooled image.
        engine::tween::CancelAll(icon);
        arrived();
        taken.Release();
    });
    return icon;
}

}  // namespace

void FlyGoldIcon(const IconFlightParts& parts, ImagePool& pool, const Object& note, const Action& arrived) {
    const Ref<Object> icon = Fly(parts, pool, {note, parts._bonusIconEndTransform, parts._bonusIconStartSize}, arrived);
    const auto& sprites = parts._bonusPointIconSprites;
    if (sprites.empty()) return;
    // The time is for a whole round: 5 sprites at 0.2 seconds make 1 second.
    engine::tween::Frames(icon, sprites, parts._spriteAnimationTime * static_cast<float>(sprites.size()))
        .Delay(kIconSpinDelay)
        .Loop();
}

void FlyBoxIcon(const IconFlightParts& parts, ImagePool& pool, const Object& note, const Action& arrived) {
    Fly(parts, pool, {note, parts._bonusBoxEndTransform, parts._bonusBoxIconStartSize}, arrived);
}

}  // namespace SW::Mode::Guitar
