// The controls' click sound, and their way to the sound effects.
#pragma once

#include <cstdint>

namespace SW {

enum class FXSound : std::int32_t;

namespace UI {

FXSound DefaultClickSound();
void PlayControlSound(FXSound sound, float volume);

}  // namespace UI
}  // namespace SW
