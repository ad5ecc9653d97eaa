// The tools that --developer adds to the game's scenes.
#pragma once

namespace app {

// Call it from a scene's builder: the frame counter, and the developer panel with the button that opens it.
void BuildDeveloperTools();

}  // namespace app
