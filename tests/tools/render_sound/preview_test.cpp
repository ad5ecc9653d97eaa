// A song's preview sounds as the song does in play: after each tap the sound falls as it does in a recording of the
// song played in auto-play.

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/sound_file.h"
#include "support/reading/sound_measures.h"
#include "support/surroundings/temp_folder.h"
#include "tap_levels/auto_play.h"

namespace {

constexpr double kWindowSeconds = 0.05;
constexpr double kFallFromSeconds = 0.15;
// Well before the first speed-up, so that the preview's tempo is the play's.
constexpr double kComparedSeconds = 9;

std::vector<float> MonoOf(const platform::Pcm& pcm) {
    const std::vector<float> samples = support::ToFloats(pcm);
    std::vector<float> mono(samples.size() / pcm.channels);
    for (std::size_t i = 0; i < samples.size(); ++i) mono[i / pcm.channels] += samples[i] / pcm.channels;
    return mono;
}

double LevelDb(const std::vector<float>& mono, int rate, double from) {
    const auto start = static_cast<std::size_t>(from * rate);
    const auto length = static_cast<std::size_t>(kWindowSeconds * rate);
    if (start + length > mono.size()) return 0;
    const auto window = std::span(mono).subspan(start, length);
    return 10 * std::log10(std::inner_product(window.begin(), window.end(), window.begin(), 1e-12) / length);
}

// The median over the taps of the fall from the first 50 ms after a tap to the 50 ms that begin 150 ms after it.
double MedianFallDb(const std::vector<float>& mono, int rate, const std::vector<double>& taps) {
    std::vector<double> falls;
    for (const double tap : taps) {
        falls.push_back(LevelDb(mono, rate, tap) - LevelDb(mono, rate, tap + kFallFromSeconds));
    }
    std::ranges::nth_element(falls, falls.begin() + falls.size() / 2);
    return falls[falls.size() / 2];
}

class SongPreviews : public testing::TestWithParam<int> {};

TEST_P(SongPreviews, FallAfterEachTapAsThePlayedSongDoes) {
    const support::TempFolder folder;
    playtest::Setup setup;
    setup.options.dataFolder = folder.Path();
    setup.options.network = platform::NetworkMode::Off;
    const tap_levels::Recording played = tap_levels::RecordSong(setup, GetParam(), folder.Path() / "played.wav");
    const auto preview =
        platform::ReadSoundFile(setup.options.resourceFolder / fmt::format("Media/Songs/{}_prev.wav", played.song));
    ASSERT_TRUE(preview);

    // The preview begins with the first tap, and goes on at the tempo at which the play begins.
    const tap_levels::Tap& first = played.taps.front();
    const auto secondsInPlay = [&](const tap_levels::Tap& tap) {
        return static_cast<double>(tap.sample) / played.sampleRate;
    };
    std::vector<tap_levels::Tap> compared;
    for (const tap_levels::Tap& tap : played.taps) {
        if (secondsInPlay(tap) - secondsInPlay(first) > kComparedSeconds) break;
        if (compared.empty() || compared.back().tick != tap.tick) compared.push_back(tap);
    }
    ASSERT_GT(compared.size(), 10);
    const double secondsPerTick =
        (secondsInPlay(compared.back()) - secondsInPlay(first)) / (compared.back().tick - first.tick);
    std::vector<double> inPlay, inPreview;
    for (const tap_levels::Tap& tap : compared) {
        inPlay.push_back(secondsInPlay(tap));
        inPreview.push_back((tap.tick - first.tick) * secondsPerTick);
    }

    EXPECT_NEAR(MedianFallDb(MonoOf(*preview), preview->sampleRate, inPreview),
                MedianFallDb(played.mono, played.sampleRate, inPlay), 2)
        << played.song;
}

// A guitar song and a piano song.
INSTANTIATE_TEST_SUITE_P(Shipped, SongPreviews, testing::Values(5, 20));

}  // namespace
