// The controls' way to the sound service, which lies in a higher layer.
#pragma once

#include <cstdint>

namespace SW {

enum class FXSound : std::int32_t;

namespace UI {

FXSound DefaultClickSound();
void PlayControlSound(FXSound sound, float volume);

}  // namespace UI
}  // namespace SW
