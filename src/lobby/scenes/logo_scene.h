// The first scene: it shows the logo for a moment and goes on to the title.
#pragma once

#include "frame/vocabulary.h"

namespace Modules::Splash_Screen::Scripts {

class LogoScene : public Component {
public:
    void OnFirstFrame() override;

private:
    static Routine ShowThenGoOn();
};

}  // namespace Modules::Splash_Screen::Scripts
