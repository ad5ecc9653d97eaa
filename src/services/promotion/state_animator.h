// Moves an object into one of a few named poses.
#pragma once

#include <map>
#include <string>

#include "engine/tween/tween.h"
#include "frame/vocabulary.h"

namespace KestrelGames::GifCrossPromo {

// Its object needs a canvas group. A state that ends invisible lets touches through from its start, and leaves the
// object inactive, so that it costs nothing while it is not seen.
class StateAnimator : public Component {
public:
    struct State {
        float alpha = 1;
        float scale = 1;
        float seconds = 0;
        engine::Ease scaleEase = engine::Ease::Linear;
    };

    void Play(const std::string& name);
    void JumpToEndOf(const std::string& name);

    std::map<std::string, State> states;
};

}  // namespace KestrelGames::GifCrossPromo
