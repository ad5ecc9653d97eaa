/*
 * Tests a value against inclusive bounds as long long, and narrows it to int only after that.
 */
#include "play/midi/file/midi_message.h"

#include <stdexcept>

namespace MIDI {

int InRange(long long value, long long lowest, long long highest, const char* message) {
    if (value < lowest || value > highest) throw std::out_of_range(message);
    return static_cast<int>(value);
}

}  // namespace MIDI
