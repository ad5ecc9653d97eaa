/*
 * Moves an object's scale and alpha to a named state, either over time with Play or at once with
 * JumpToEndOf. Play finishes through JumpToEndOf, so both leave the same result. A name that is
 * not in `states` throws.
 */
#include "services/promotion/state_animator.h"

#include "engine/draw/canvas/canvas.h"

namespace KestrelGames::GifCrossPromo {

void StateAnimator::Play(const std::string& name) {
    const State& state = states.at(name);
    const bool isVisible = state.alpha > 0;
    if (isVisible) Owner().SetActive(true);
    Owner().Get<engine::CanvasGroup>()->blocksPointer = isVisible;
    // A tween left from an earlier Play would otherwise finish with that state's jump and undo
    // this one.
    engine::tween::CancelAll(Owner());
    engine::tween::Scale(Owner(), Vec3(state.scale), state.seconds).With(state.scaleEase).Unscaled();
    engine::tween::FadeGroup(Owner(), state.alpha, state.seconds)
        .Unscaled()
        .Then(BIND(this, StateAnimator::JumpToEndOf, name));
}

void StateAnimator::JumpToEndOf(const std::string& name) {
    const State& state = states.at(name);
    const bool isVisible = state.alpha > 0;
    engine::tween::CancelAll(Owner());
    auto& group = *Owner().Get<engine::CanvasGroup>();
    group.alpha = state.alpha;
    group.blocksPointer = isVisible;
    Owner().localScale = Vec3(state.scale);
    Owner().SetActive(isVisible);
}

}  // namespace KestrelGames::GifCrossPromo
