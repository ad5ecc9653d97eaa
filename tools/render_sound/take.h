// A stretch of rendered sound, and the edits that turn it into a clip.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace render_sound {

struct Take {
    int sampleRate = 0;
    int channels = 0;
    // Interleaved.
    std::vector<float> samples;

    std::size_t Frames() const { return samples.size() / channels; }
    std::size_t FramesIn(double seconds) const;
};

Take MixToMono(const Take& stereo);
// Drops what comes before the first attack, so that the clip answers a press at once.
void TrimToAttack(Take& take);
// Bends the take's own decay toward a fall of so many dB in its first half second.
void ShapeDecay(Take& take, float fallDb);
// Cuts the take to a length, and fades the last part of that to silence.
void FadeOutAt(Take& take, double seconds, double fadeSeconds);
// Cuts the take to a length and lets the rest ring on over its beginning, which leaves a loop without a seam.
void FoldIntoLoop(Take& take, double seconds);
// Brings the loudest moment to an RMS level in dB of full scale, or as near as the greatest allowed peak lets it.
void Normalise(Take& take, float levelDb, float greatestPeak);
// The same for the K-weighted loudness of the whole take, in dB of full scale, as one hears music that replaces other.
void NormaliseLoudness(Take& take, float loudnessDb, float greatestPeak);

// A sound file as it stands.
Take Load(const std::filesystem::path& file);
// As a 16-bit WAV file, which the game loads without decoding. Makes the folder.
void Save(const Take& take, const std::filesystem::path& file);

}  // namespace render_sound
