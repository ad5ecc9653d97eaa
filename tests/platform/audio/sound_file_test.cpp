#include "platform/audio/sound_file.h"

#include <algorithm>
#include <bit>
#include <fstream>

#include <gtest/gtest.h>

#include "support/surroundings/temp_folder.h"

namespace platform {
namespace {

std::string Le(std::uint32_t value, int bytes) {
    std::string written;
    for (int i = 0; i < bytes; ++i) written += static_cast<char>(value >> (8 * i) & 0xff);
    return written;
}

std::string Chunk(std::string_view id, std::string_view body, std::uint32_t claimedSize = 0) {
    std::string chunk = std::string(id) + Le(claimedSize ? claimedSize : body.size(), 4) + std::string(body);
    if (body.size() % 2 != 0) chunk += '\0';
    return chunk;
}

struct Layout {
    const char* name;
    int channels;
    // WAV's format tags: 1 for whole numbers, 3 for floating point.
    int formatTag = 1;
    std::string before;
    std::string after;
    std::uint32_t claimedDataSize = 0;
    int frames = 30;
};

std::string Wav(const Layout& layout) {
    const int bits = layout.formatTag == 1 ? 16 : 32;
    std::string data;
    for (int i = 0; i < layout.frames * layout.channels; ++i) {
        const float value = static_cast<float>(i % 7 - 3) / 4;
        data += bits == 16 ? Le(static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2)
                           : Le(std::bit_cast<std::uint32_t>(value), 4);
    }
    const int frameBytes = layout.channels * bits / 8;
    const std::string format = Le(layout.formatTag, 2) + Le(layout.channels, 2) + Le(32000, 4) +
                               Le(32000 * frameBytes, 4) + Le(frameBytes, 2) + Le(bits, 2);
    const std::string body =
        "WAVE" + Chunk("fmt ", format) + layout.before + Chunk("data", data, layout.claimedDataSize) + layout.after;
    return "RIFF" + Le(body.size(), 4) + body;
}

TEST(SoundFiles, SamplesReadWhereTheyLieAreThoseDecoded) {
    const std::string list = Chunk("LIST", "INFO" + Chunk("INAM", "abc"));
    const Layout layouts[] = {
        {"plain", 1},
        {"among other chunks", 2, 1, list, list},
        {"after an odd-sized chunk", 1, 1, Chunk("junk", "abc")},
        {"claiming more than there is", 1, 1, "", "", 4000},
        {"floating point", 2, 3},
        {"running on past the first pages", 2, 1, "", list, 0, 30'000},
        {"after a chunk longer than the first pages", 1, 1, Chunk("junk", std::string(10'000, 'j'))},
        {"long and in floating point", 1, 3, "", "", 0, 30'000},
    };
    const support::TempFolder folder;
    for (const Layout& layout : layouts) {
        const std::string bytes = Wav(layout);
        std::ofstream(folder / "sound.wav", std::ios::binary) << bytes;

        const std::optional<SoundFile> opened = SoundFile::Open(folder / "sound.wav");
        const std::optional<Pcm> decoded = DecodeSound(bytes);
        ASSERT_TRUE(opened && decoded) << layout.name;
        const PcmLayout read = opened->Layout();
        EXPECT_EQ(read.channels, layout.channels) << layout.name;
        EXPECT_EQ(read.sampleRate, 32000) << layout.name;
        std::vector<std::byte> samples(read.bytes);
        EXPECT_TRUE(opened->CopySamples(samples)) << layout.name;
        const auto expected = std::as_bytes(std::span(decoded->samples));
        EXPECT_TRUE(std::ranges::equal(samples, expected)) << layout.name;
        EXPECT_EQ(expected.size(), 2 * layout.frames * layout.channels) << layout.name;
    }
}

}  // namespace
}  // namespace platform
