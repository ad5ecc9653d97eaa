#include "platform/audio/sound_file.h"

#include <algorithm>

#include <sndfile.h>

#include "base/files.h"

namespace platform {
namespace {

// A damaged header may claim any length.
constexpr sf_count_t kMostSamples = sf_count_t{1} << 28;

std::optional<Pcm> ReadAndClose(SNDFILE* opened, const SF_INFO& info) {
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> input(opened, sf_close);
    if (!input || info.frames > kMostSamples / info.channels) return std::nullopt;

    Pcm pcm{info.samplerate, info.channels, std::vector<std::int16_t>(info.frames * info.channels)};
    pcm.samples.resize(sf_readf_short(input.get(), pcm.samples.data(), info.frames) * info.channels);
    if (pcm.samples.empty()) return std::nullopt;
    return pcm;
}

// The library's view of bytes in memory as a file.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return Of(self).position = origin + std::clamp(offset, -origin, Length(self) - origin);
    }
    static sf_count_t Read(void* destination, sf_count_t count, void* self) {
        const auto copied =
            static_cast<sf_count_t>(Of(self).bytes.copy(static_cast<char*>(destination), count, Tell(self)));
        Of(self).position += copied;
        return copied;
    }
};

}  // namespace

// Read whole, as the library reads a header a few bytes at a time, each a call to the system.
std::optional<Pcm> ReadSoundFile(const std::filesystem::path& file) {
    constexpr std::uintmax_t kMostBytes = kMostSamples * sizeof(double);
    const auto bytes = base::ReadFile(file, kMostBytes);
    return bytes ? DecodeSound(*bytes) : std::nullopt;
}

std::optional<Pcm> DecodeSound(std::string_view bytes) {
    MemoryFile file{bytes};
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    SNDFILE* opened = sf_open_virtual(&access, SFM_READ, &info, &file);
    return ReadAndClose(opened, info);
}

std::optional<WavWriter> WavWriter::Create(const std::filesystem::path& file, int sampleRate, int channels) {
    SF_INFO info{.samplerate = sampleRate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* output = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!output) return std::nullopt;
    return WavWriter(output);
}

WavWriter::WavWriter(SNDFILE* file) : _file(file, sf_close) {}

void WavWriter::Write(std::span<const float> samples) {
    sf_write_float(_file.get(), samples.data(), std::ssize(samples));
}

}  // namespace platform
