#include "platform/audio/sound_file.h"

#include <sndfile.h>

namespace platform {

std::optional<Pcm> ReadSoundFile(const std::filesystem::path& file) {
    // A damaged header may claim any length.
    constexpr sf_count_t kMostSamples = sf_count_t{1} << 28;

    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> input(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!input || info.frames > kMostSamples / info.channels) return std::nullopt;

    Pcm pcm{info.samplerate, info.channels, std::vector<std::int16_t>(info.frames * info.channels)};
    pcm.samples.resize(sf_readf_short(input.get(), pcm.samples.data(), info.frames) * info.channels);
    if (pcm.samples.empty()) return std::nullopt;
    return pcm;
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
