// Clearing, at the start, what a copy of the game that was killed while it replaced a file left written aside.
#pragma once

namespace app {

// In the data folder, which this copy holds by now, and in the folders below it that the game writes in.
void RemoveLeftovers();

}  // namespace app
