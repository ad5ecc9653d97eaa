#include "platform/audio/sound_file.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <sndfile.h>

#include "base/files.h"

namespace platform {
namespace {

// A damaged header may claim any length.
constexpr sf_count_t kMostSamples = sf_count_t{1} << 28;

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

// A file's bytes, opened by the library.
class OpenedSound {
public:
    explicit OpenedSound(std::string_view bytes) : _file{bytes} {
        SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
        _input.reset(sf_open_virtual(&access, SFM_READ, &info, &_file));
        if (_input && (info.frames <= 0 || info.frames > kMostSamples / info.channels)) _input.reset();
    }
    OpenedSound(const OpenedSound&) = delete;
    OpenedSound& operator=(const OpenedSound&) = delete;

    bool IsOpen() const { return _input != nullptr; }

    std::optional<Pcm> Decode() {
        Pcm pcm{info.samplerate, info.channels, std::vector<std::int16_t>(info.frames * info.channels)};
        pcm.samples.resize(sf_readf_short(_input.get(), pcm.samples.data(), info.frames) * info.channels);
        if (pcm.samples.empty()) return std::nullopt;
        return pcm;
    }

    // Where the samples lie among the bytes, when they are stored as they are played.
    std::optional<std::pair<std::size_t, std::size_t>> SamplesInPlace() {
        const bool asPlayed = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV &&
                              (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16 &&
                              sf_command(_input.get(), SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0) == SF_FALSE;
        if (!asPlayed || sf_seek(_input.get(), 0, SEEK_SET) != 0) return std::nullopt;
        const auto offset = static_cast<std::size_t>(_file.position);
        const auto length = static_cast<std::size_t>(info.frames * info.channels) * sizeof(std::int16_t);
        if (offset % alignof(std::int16_t) != 0 || _file.bytes.size() - offset < length) return std::nullopt;
        return std::pair(offset, length);
    }

    SF_INFO info{};

private:
    MemoryFile _file;
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _input{nullptr, sf_close};
};

constexpr std::uintmax_t kMostBytes = kMostSamples * sizeof(double);

}  // namespace

// Read whole, as the library reads a header a few bytes at a time, each a call to the system.
std::optional<Pcm> ReadSoundFile(const std::filesystem::path& file) {
    const auto bytes = base::ReadFile(file, kMostBytes);
    return bytes ? DecodeSound(*bytes) : std::nullopt;
}

std::optional<Pcm> DecodeSound(std::string_view bytes) {
    OpenedSound sound(bytes);
    return sound.IsOpen() ? sound.Decode() : std::nullopt;
}

std::optional<SoundFile> SoundFile::Read(const std::filesystem::path& file) {
    auto bytes = base::ReadFile(file, kMostBytes);
    if (!bytes) return std::nullopt;
    SoundFile read;
    read._bytes = std::move(*bytes);
    OpenedSound sound(read._bytes);
    if (!sound.IsOpen()) return std::nullopt;
    read._pcm = {sound.info.samplerate, sound.info.channels};
    if (const auto inPlace = sound.SamplesInPlace()) {
        std::tie(read._offset, read._length) = *inPlace;
        return read;
    }
    auto decoded = sound.Decode();
    if (!decoded) return std::nullopt;
    read._pcm = std::move(*decoded);
    return read;
}

PcmBytes SoundFile::Samples() const {
    if (!_pcm.samples.empty()) return PcmBytes::Of(_pcm);
    return {_pcm.sampleRate, _pcm.channels, std::as_bytes(std::span(_bytes)).subspan(_offset, _length)};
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
