// Reading and writing sound files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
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

// 16-bit samples, interleaved, as bytes in the machine's order.
struct PcmBytes {
    int sampleRate = 0;
    int channels = 0;
    std::span<const std::byte> samples;

    static PcmBytes Of(const Pcm& pcm) { return {pcm.sampleRate, pcm.channels, std::as_bytes(std::span(pcm.samples))}; }
    float Seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate * sizeof(std::int16_t));
    }
};

// A sound file read whole, for handing all its samples on at once: a WAV file of 16-bit samples in the machine's order
// lends them where they lie among its bytes, and any other is decoded beside them.
class SoundFile {
public:
    // Nothing when the file is missing, damaged or empty.
    static std::optional<SoundFile> Read(const std::filesystem::path& file);

    PcmBytes Samples() const;

private:
    SoundFile() = default;

    std::string _bytes;
    // Its samples are left empty when they lie among the bytes.
    Pcm _pcm;
    std::size_t _offset = 0;
    std::size_t _length = 0;
};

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
