// Making test tones, and measuring what the mixer or a sound file holds.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_file.h"

namespace support {

// A WAV file with a sine of 480 Hz, at the mixer's rate.
void WriteTone(const std::filesystem::path& file, float seconds, float amplitude, int channels = 1);

// Commits, and takes the next stretch of the mix, interleaved.
std::vector<float> Listen(platform::Mixer& mixer, float seconds);
// The peak of the mix once the latest changes have settled.
float SettledPeak(platform::Mixer& mixer);

// From -1 to 1.
std::vector<float> ToFloats(const platform::Pcm& pcm);
float Peak(std::span<const float> samples);
float Rms(std::span<const float> samples);

}  // namespace support
