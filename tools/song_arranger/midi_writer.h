// Writes notes as a Standard MIDI File of one track.
#pragma once

#include <string>
#include <vector>

#include "song_arranger/score.h"

namespace songs {

// A note ends early where its pitch is struck again, since a pitch can sound only once at a time.
std::string WriteMidi(std::vector<Note> notes, int microsecondsPerQuarter, int program);

}  // namespace songs
