// A component for trying the promotion popup out by hand, also with the A key. No scene places it.
#pragma once

#include "frame/vocabulary.h"

namespace KestrelGames::GifCrossPromo {

class TestCrossPromo : public Component {
public:
    void Show() const;

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace KestrelGames::GifCrossPromo
