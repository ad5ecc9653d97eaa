/*
 * Builds small WAV files in memory, saves each one, and checks that the samples SoundFile copies
 * straight from the file equal those DecodeSound makes of the same bytes. Number writes one value,
 * Chunk wraps a body in its id and size, and Wav joins the chunks that a Layout asks for. The
 * layouts vary the things that move, resize or reorder the samples: chunks around them, odd sizes,
 * a false size, long data, floating point and byte order.
 */
#include "platform/audio/sound_file.h"

#include <algorithm>
#include <bit>
#include <fstream>

#include <gtest/gtest.h>

#include "support/surroundings/temp_folder.h"

namespace platform {
namespace {

// As a WAV file stores numbers: the least significant byte first, or the most in a big-endian file.
std::string Number(std::uint32_t value, int bytes, bool bigEndian = false) {
    std::string written;
    // Takes one byte at a time from the value. 32000 is 0x7D00, so in four bytes it is written as
    // 00 7D 00 00, or as 00 00 7D 00 when bigEndian.
    for (int i = 0; i < bytes; ++i) written += static_cast<char>(value >> (8 * (bigEndian ? bytes - 1 - i : i)) & 0xff);
    return written;
}

std::string Chunk(std::string_view id, std::string_view body, std::uint32_t claimedSize = 0, bool bigEndian = false) {
    // A claimedSize of 0 means the true size. The size leaves out both the eight bytes before the
    // body and the padding after it.
    std::string chunk =
        std::string(id) + Number(claimedSize ? claimedSize : body.size(), 4, bigEndian) + std::string(body);
    // Chunks start at even offsets, so "abc" takes 12 bytes in all while its size field says 3.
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
    bool bigEndian = false;
};

std::string Wav(const Layout& layout) {
    const auto stored = [&](std::uint32_t value, int bytes) { return Number(value, bytes, layout.bigEndian); };
    const int bits = layout.formatTag == 1 ? 16 : 32;
    std::string data;
    for (int i = 0; i < layout.frames * layout.channels; ++i) {
        // Runs through -0.75 to 0.75 in quarters, values a float holds exactly. As a whole number
        // 0.25 becomes 8191, the fraction of 8191.75 being cut off.
        const float value = static_cast<float>(i % 7 - 3) / 4;
        data += bits == 16 ? stored(static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2)
                           : stored(std::bit_cast<std::uint32_t>(value), 4);
    }
    const int frameBytes = layout.channels * bits / 8;
    const std::string format = stored(layout.formatTag, 2) + stored(layout.channels, 2) + stored(32000, 4) +
                               stored(32000 * frameBytes, 4) + stored(frameBytes, 2) + stored(bits, 2);
    const std::string body = "WAVE" + Chunk("fmt ", format, 0, layout.bigEndian) + layout.before +
                             Chunk("data", data, layout.claimedDataSize, layout.bigEndian) + layout.after;
    return (layout.bigEndian ? "RIFX" : "RIFF") + stored(body.size(), 4) + body;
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
        {"big-endian", 2, 1, "", "", 0, 30, true},
    };
    const support::TempFolder folder;
    for (const Layout& layout : layouts) {
        const std::string bytes = Wav(layout);
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before it is opened below.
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
        // Samples come out at two bytes each whatever the file holds: 30 stereo frames give 120
        // bytes, though in floating point they fill 240. The layout claiming 4000 bytes must still
        // give the 60 it has.
        EXPECT_EQ(expected.size(), 2 * layout.frames * layout.channels) << layout.name;
    }
}

}  // namespace
}  // namespace platform
