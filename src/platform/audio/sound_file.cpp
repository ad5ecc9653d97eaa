#include "platform/audio/sound_file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"

namespace platform {
namespace {

// A damaged header may claim any length.
constexpr sf_count_t kMostSamples = sf_count_t{1} << 28;

// The library's view of a file: its bytes in memory as far as they have been read, and the rest read from the file
// when asked for.
struct FileView {
    std::string_view bytes;
    sf_count_t length = std::ssize(bytes);
    int descriptor = -1;
    sf_count_t position = 0;
    // Set when the file could not be read, which is not the same as reaching its end.
    bool failed = false;

    static FileView& Of(void* self) { return *static_cast<FileView*>(self); }
    static sf_count_t Length(void* self) { return Of(self).length; }
    static sf_count_t Tell(void* self) { return Of(self).position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        return Of(self).position = origin + std::clamp(offset, -origin, Length(self) - origin);
    }
    static sf_count_t Read(void* destination, sf_count_t count, void* self) {
        return Of(self).Copy(destination, count);
    }

    // Copies what is there of `count` bytes from the position on, and moves past them.
    sf_count_t Copy(void* destination, sf_count_t count) {
        auto* to = static_cast<char*>(destination);
        sf_count_t copied =
            static_cast<sf_count_t>(bytes.copy(to, count, std::min<std::size_t>(position, bytes.size())));
        while (copied < count && descriptor >= 0) {
            const ssize_t read = pread(descriptor, to + copied, count - copied, position + copied);
            if (read < 0 && errno == EINTR) continue;
            failed = read < 0;
            if (read <= 0) break;
            copied += read;
        }
        position += copied;
        return copied;
    }
};

// A file's bytes, opened by the library.
class OpenedSound {
public:
    explicit OpenedSound(const FileView& file) : _file(file) {
        SF_VIRTUAL_IO access{FileView::Length, FileView::Seek, FileView::Read, nullptr, FileView::Tell};
        _input.reset(sf_open_virtual(&access, SFM_READ, &info, &_file));
        if (_input && (info.frames <= 0 || info.frames > kMostSamples / info.channels)) _input.reset();
    }
    OpenedSound(const OpenedSound&) = delete;
    OpenedSound& operator=(const OpenedSound&) = delete;

    bool IsOpen() const { return _input != nullptr; }

    std::optional<Pcm> Decode() {
        if (!_input) return std::nullopt;
        Pcm pcm{info.samplerate, info.channels, std::vector<std::int16_t>(info.frames * info.channels)};
        pcm.samples.resize(sf_readf_short(_input.get(), pcm.samples.data(), info.frames) * info.channels);
        if (pcm.samples.empty() || _file.failed) return std::nullopt;
        return pcm;
    }

    // Where the samples lie in the file, when they are stored as they are played.
    std::optional<sf_count_t> SamplesInPlace() {
        const bool asPlayed = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV &&
                              (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16 &&
                              sf_command(_input.get(), SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0) == SF_FALSE;
        if (!asPlayed || sf_seek(_input.get(), 0, SEEK_SET) != 0) return std::nullopt;
        const sf_count_t length = info.frames * info.channels * sf_count_t{sizeof(std::int16_t)};
        if (_file.length - _file.position < length) return std::nullopt;
        return _file.position;
    }

    SF_INFO info{};

private:
    FileView _file;
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _input{nullptr, sf_close};
};

constexpr std::uintmax_t kMostBytes = kMostSamples * sizeof(double);
// Enough for the header of any sound file we make.
constexpr std::size_t kHeadBytes = 4096;

}  // namespace

// Read whole, as the library reads a header a few bytes at a time, each a call to the system.
std::optional<Pcm> ReadSoundFile(const std::filesystem::path& file) {
    const auto bytes = base::ReadFile(file, kMostBytes);
    return bytes ? DecodeSound(*bytes) : std::nullopt;
}

std::optional<Pcm> DecodeSound(std::string_view bytes) {
    return OpenedSound({bytes}).Decode();
}

std::optional<SoundFile> SoundFile::Open(const std::filesystem::path& file) {
    SoundFile opened;
    opened._file.reset(std::fopen(file.c_str(), "rbe"));
    struct stat facts{};
    if (!opened._file || fstat(fileno(opened._file.get()), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(facts.st_size) > kMostBytes) return std::nullopt;
    opened._fileLength = facts.st_size;
    opened._head.resize(std::min<std::size_t>(facts.st_size, kHeadBytes));
    FileView whole{{}, opened._fileLength, fileno(opened._file.get())};
    if (whole.Copy(opened._head.data(), std::ssize(opened._head)) != std::ssize(opened._head)) return std::nullopt;

    OpenedSound sound(FileView{opened._head, opened._fileLength, fileno(opened._file.get())});
    if (!sound.IsOpen()) return std::nullopt;
    if (const auto offset = sound.SamplesInPlace()) {
        opened._offset = *offset;
        opened._layout = {sound.info.samplerate, sound.info.channels,
                          static_cast<std::size_t>(sound.info.frames * sound.info.channels) * sizeof(std::int16_t)};
        return opened;
    }
    auto decoded = sound.Decode();
    if (!decoded) return std::nullopt;
    opened._layout = PcmLayout::Of(*decoded);
    opened._decoded = std::move(decoded->samples);
    return opened;
}

void SoundFile::Closer::operator()(std::FILE* file) const {
    std::fclose(file);
}

bool SoundFile::CopySamples(std::span<std::byte> to) const {
    if (to.size() != _layout.bytes) return false;
    if (!_decoded.empty()) {
        std::ranges::copy(std::as_bytes(std::span(_decoded)), to.begin());
        return true;
    }
    FileView file{_head, _fileLength, fileno(_file.get()), _offset};
    return file.Copy(to.data(), std::ssize(to)) == std::ssize(to);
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
