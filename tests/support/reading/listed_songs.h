// Reads a song list off the screen.
#pragma once

#include <string>

namespace support {

// The numbers of the song titles on the screen, from the top: "1 3 S2".
std::string ListedSongs();

}  // namespace support
