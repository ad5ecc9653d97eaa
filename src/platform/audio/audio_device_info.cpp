/*
 * Joins the output's settings and device types into one line of text, each type as its number, so
 * a lone speaker ends the line with "device types: 2".
 */
#include "platform/audio/audio_device_info.h"

#include <fmt/format.h>

namespace platform {

std::string AudioDeviceInfo::ToString() const {
    std::string text =
        fmt::format("{} Hz, buffer of {} frames, low latency: {}, pro audio: {}, device types:", sampleRate,
                    optimalBufferFrames, lowLatency, proAudio);
    for (const AudioDeviceType type : devices) text += fmt::format(" {}", static_cast<int>(type));
    return text;
}

}  // namespace platform
