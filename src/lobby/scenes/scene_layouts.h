// The builders of the scenes that lead from the launch to the lobby.
#pragma once

namespace SW {

void BuildLogoScene();
// It also holds the frame object and the other objects that last for the rest of the run.
void BuildTitleScene();
void BuildLoadingScene();
void BuildLobbyScene();

}  // namespace SW
