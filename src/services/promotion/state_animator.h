// Moves an object into one of a few named poses.
#pragma once

#include <map>
#include <string>

#include "engine/draw/canvas.h"
#include "engine/tween/tween.h"
#include "frame/vocabulary.h"

namespace KestrelGames::GifCrossPromo {

// Its object needs a canvas group. A state that ends invisible lets touches through from its start.
class StateAnimator : public Component {
public:
    struct State {
        float alpha = 1;
        float scale = 1;
        float seconds = 0;
        engine::Ease scaleEase = engine::Ease::Linear;
    };

    void Play(const std::string& name) {
        const State& state = states.at(name);
        Owner().Get<engine::CanvasGroup>()->blocksPointer = state.alpha > 0;
        engine::tween::CancelAll(Owner());
        engine::tween::FadeGroup(Owner(), state.alpha, state.seconds).Unscaled();
        engine::tween::Scale(Owner(), Vec3(state.scale), state.seconds).With(state.scaleEase).Unscaled();
    }

    std::map<std::string, State> states;
};

}  // namespace KestrelGames::GifCrossPromo
