// Reading and writing sound files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct sf_private_tag;

namespace platform {

struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    // Interleaved.
    std::vector<std::int16_t> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }
};

// Nothing when the file is missing, damaged or empty.
std::optional<Pcm> ReadSoundFile(const std::filesystem::path& file);
// The same for a file's bytes.
std::optional<Pcm> DecodeSound(std::string_view bytes);

// A 16-bit WAV file, complete once the writer is gone.
class WavWriter {
public:
    static std::optional<WavWriter> Create(const std::filesystem::path& file, int sampleRate, int channels);

    // Interleaved, within -1 to 1.
    void Write(std::span<const float> samples);

private:
    explicit WavWriter(sf_private_tag* file);

    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
};

}  // namespace platform
