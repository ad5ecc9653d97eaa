// The objects of the in-game scene.
#pragma once

namespace SW {

void BuildIngameScene();

}  // namespace SW
