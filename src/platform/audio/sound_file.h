// Reading and writing sound files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

// How many 16-bit samples, interleaved, in the machine's order.
struct PcmLayout {
    int sampleRate = 0;
    int channels = 0;
    std::size_t bytes = 0;

    static PcmLayout Of(const Pcm& pcm) {
        return {pcm.sampleRate, pcm.channels, pcm.samples.size() * sizeof(std::int16_t)};
    }
    float Seconds() const {
        return static_cast<float>(bytes) / static_cast<float>(channels * sampleRate * sizeof(std::int16_t));
    }
};

// A sound file opened for handing all its samples on at once. A WAV file of 16-bit samples in the machine's order is
// read from where its samples lie straight into the memory they are written to; any other is decoded on opening.
class SoundFile {
public:
    // Nothing when the file is missing, damaged or empty.
    static std::optional<SoundFile> Open(const std::filesystem::path& file);

    PcmLayout Layout() const { return _layout; }
    // Fills `to`, as long as the layout says; false when the file could not be read.
    bool CopySamples(std::span<std::byte> to) const;

private:
    SoundFile() = default;

    struct Closer {
        void operator()(std::FILE* file) const;
    };

    std::unique_ptr<std::FILE, Closer> _file;
    std::int64_t _fileLength = 0;
    // The file's first bytes, in which the library reads its header a few bytes at a time.
    std::string _head;
    PcmLayout _layout;
    std::int64_t _offset = 0;
    // Left empty when the samples are read from where they lie.
    std::vector<std::int16_t> _decoded;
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
