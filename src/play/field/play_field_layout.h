// Builds all that a run is played on: background, lanes, note templates, touch input, HUD and ready count.
#pragma once

#include "frame/vocabulary.h"

namespace SW::Mode::Guitar {

class GuitarGameMode;

// For the in-game scene's builder. It makes the play mode too, with its settings and its run record, and fills all of
// its references but the screens: `_applicationPauseUI`, `_musicInfoUI`, `_continueUI` and `_resultUI`.
// Everything lies behind ui::theme::kScreenOrder, and nothing catches the pointer. The top left corner is left free.
Ref<GuitarGameMode> BuildPlayField();

}  // namespace SW::Mode::Guitar
