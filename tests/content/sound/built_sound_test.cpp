/*
 * Loads shipped recordings and checks them by measurement: peak, level, pitch, loudness and how
 * quickly they fall. Four of the tests turn a file into a flat run of float samples with
 * ReadRecording and compare slices of it, while the preview test needs the channel count by itself
 * and goes through LoudnessOf. The chord test plays clips through the engine's mixer and measures
 * the mix. Instrument samples, effects and loops keep different rules, so the effects test leaves
 * the other two groups out.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "frame/sound_ids/instrument_samples.h"
#include "platform/audio/loudness.h"
#include "support/fixtures/engine_test.h"
#include "support/reading/sound_measures.h"

namespace {

using support::Peak;
using SW::FXSound;

// perSecond counts the samples of all channels together, so 48000 Hz in stereo gives 96000 and a
// slice in seconds stays right for interleaved sound.
struct Recording {
    std::vector<float> samples;
    int perSecond = 0;

    // The span must hold that many samples, or the slice is undefined. Fractions are cut off:
    // 0.002 s at 44100 per second is 88 samples.
    std::span<const float> First(float seconds) const { return std::span(samples).first(seconds * perSecond); }
    std::span<const float> Last(float seconds) const { return std::span(samples).last(seconds * perSecond); }
};

Recording ReadRecording(const std::string& path) {
    const auto file = engine::Global<engine::Resources>().FindFile(path.substr(0, path.find('.')), {".wav"});
    if (!file) throw std::runtime_error(path + " is missing");
    const platform::Pcm pcm = platform::ReadSoundFile(*file).value();
    return {support::ToFloats(pcm), pcm.sampleRate * pcm.channels};
}

// Relative to an RMS of 1, so 0.1 gives -20 dB. Pure silence gives minus infinity, which fails a
// comparison with a finite level.
float DecibelsOf(std::span<const float> samples) {
    return 20 * std::log10(support::Rms(samples));
}

// The strongest frequency within a semitone of the pitch, in cents from it.
int CentsOff(const Recording& mono, int pitch) {
    constexpr double kTurn = 2 * std::numbers::pi;
    // Pitch 69 is 440 Hz and 12 steps double it, so pitch 57 gives 220 Hz.
    const double hertz = 440 * std::exp2((pitch - 69) / 12.0);
    // Takes 80 periods, but half a second at most: 0.18 s at 440 Hz, and the full half second
    // below 160 Hz.
    const std::span<const float> start = mono.First(std::min(0.5, 80 / hertz));
    std::vector<double> windowed(start.size());
    // A Hann window fades both ends to zero. Without it the cut edges would smear power over
    // neighbouring frequencies and blur the peak.
    for (std::size_t i = 0; i < start.size(); ++i) windowed[i] = start[i] * (1 - std::cos(kTurn * i / start.size()));

    int strongest = 0;
    double greatestPower = 0;
    // The answer is a multiple of 4, so a limit of 15 cents admits 12 and refuses 16.
    for (int cents = -100; cents <= 100; cents += 4) {
        // One Goertzel filter for each candidate frequency: the loop below needs only this factor
        // and the two latest states, and the power follows from those states at the end.
        const double factor = 2 * std::cos(kTurn * hertz * std::exp2(cents / 1200.0) / mono.perSecond);
        double last = 0, beforeLast = 0;
        for (const double *sample = windowed.data(), *end = sample + windowed.size(); sample != end; ++sample) {
            const double next = *sample + factor * last - beforeLast;
            beforeLast = last;
            last = next;
        }
        const double power = last * last + beforeLast * beforeLast - factor * last * beforeLast;
        // A silent recording never gets past this line and returns 0, as if in tune; the level
        // check has to catch it.
        if (power <= greatestPower) continue;
        greatestPower = power;
        strongest = cents;
    }
    return strongest;
}

constexpr const char* kInstruments[] = {"ClassicGuitar", "Piano"};

std::string PathOf(const std::string& instrument, FXSound id) {
    return "Sound/Midi/" + instrument + "/" + SW::SampleFileName(SW::DescribeSample(id).value());
}

class InstrumentSamples : public support::EngineTest, public testing::WithParamInterface<std::string> {
protected:
    // This name hides the free function inside the fixture, hence the leading colons in the call.
    static std::string PathOf(FXSound id) { return ::PathOf(GetParam(), id); }
};

TEST_P(InstrumentSamples, AreInTunePromptEvenUnclippedAndDieAway) {
    for (FXSound id = SW::kFirstSample; id <= SW::kLastSample; id = id + 1) {
        SCOPED_TRACE(PathOf(id));
        const Recording sample = ReadRecording(PathOf(id));
        const float peak = Peak(sample.samples);
        EXPECT_LT(peak, 0.5f);
        // A tenth of the peak within 2 ms rules out silence before the attack.
        EXPECT_GT(Peak(sample.First(0.002f)), 0.1f * peak);
        EXPECT_LT(Peak(sample.Last(0.02f)), 0.001f);

        const int pitch = SW::DescribeSample(id)->pitch;
        // Samples below pitch 36 still keep the peak rules above, but not those for level, length
        // and tuning.
        if (pitch < 36) continue;
        EXPECT_NEAR(DecibelsOf(sample.First(0.15f)), -22.5, 3);
        // Long enough for the longest melody note that a song writes, of 3 s.
        EXPECT_GE(sample.samples.size(), 3.0f * sample.perSecond);
        EXPECT_LE(std::abs(CentsOff(sample, pitch)), 15);
    }
}

TEST_P(InstrumentSamples, AFourNoteChordAtFullVolumeDoesNotClip) {
    platform::Mixer& mixer = engine::Global<engine::Audio>().Mixer();
    for (int root = 36; root <= 84; root += 6) {
        for (const int interval : {0, 4, 7, 12}) {
            mixer.Play(engine::LoadResource<engine::AudioClip>(PathOf(SW::SampleFor(root + interval, 120)))->sound, {});
        }
        const float peak = Peak(support::Listen(mixer, 2.5f));
        // The lower bound keeps a mixer that plays nothing from passing as one that does not clip.
        EXPECT_GT(peak, 0.3f) << root;
        EXPECT_LT(peak, 0.96f) << root;
    }
}

INSTANTIATE_TEST_SUITE_P(Sound, InstrumentSamples, testing::Values("ClassicGuitar", "Piano"),
                         [](const auto& instance) { return instance.param; });

constexpr FXSound kLoops[] = {FXSound::TitleBGM, FXSound::Default_BGM, FXSound::BonusTime_Start};

using BuiltSound = support::EngineTest;

// From its first 50 ms to the 50 ms that begin 150 ms later.
float EarlyFallOf(const Recording& sample) {
    return DecibelsOf(sample.First(0.05f)) - DecibelsOf(sample.First(0.2f).last(0.05f * sample.perSecond));
}

// Takes a copy because nth_element reorders it, and needs at least one value. Of five values, a
// share of 0.5 picks the third smallest and 0.9 the largest.
float Percentile(std::vector<float> values, float share) {
    const auto at = values.begin() + std::lround(share * (values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

// A string struck harder or higher falls faster just after its attack; the renderer leaves that as it is.
TEST_F(BuiltSound, InstrumentSamplesKeepTheirOwnFallAfterTheAttackWhichGrowsWithPitch) {
    // Each top is the first pitch outside its range: 59 falls in the first, 60 in the second and
    // 84 in the third. A pitch of 97 would index past the three lists.
    constexpr int kRangeTops[] = {60, 84, 97};
    std::vector<float> falls;
    for (const std::string instrument : kInstruments) {
        SCOPED_TRACE(instrument);
        std::vector<std::vector<float>> fallsInRange(std::size(kRangeTops));
        for (FXSound id = SW::kFirstSample; id <= SW::kLastSample; id = id + 1) {
            falls.push_back(EarlyFallOf(ReadRecording(PathOf(instrument, id))));
            const int pitch = SW::DescribeSample(id)->pitch;
            if (pitch < 36) continue;
            fallsInRange[std::ranges::upper_bound(kRangeTops, pitch) - std::begin(kRangeTops)].push_back(falls.back());
        }
        for (std::size_t range = 1; range < fallsInRange.size(); ++range) {
            EXPECT_GT(Percentile(fallsInRange[range], 0.5f), Percentile(fallsInRange[range - 1], 0.5f) + 1) << range;
        }
    }
    EXPECT_LE(Percentile(falls, 0.5f), 4);
    EXPECT_LE(Percentile(falls, 0.9f), 10);
}

TEST_F(BuiltSound, EffectsAreAudibleDistinctPromptAndEndInSilence) {
    std::set<std::vector<float>> heard;
    for (FXSound id = FXSound::Btn_Click; id != FXSound::Max; id = id + 1) {
        if (SW::IsInstrumentSample(id) || std::ranges::count(kLoops, id) > 0) continue;
        SCOPED_TRACE(SW::FXSoundName(id));
        const Recording effect = ReadRecording(SW::FXSoundPath(id).value());
        const float peak = Peak(effect.samples);
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.75f);
        EXPECT_GT(Peak(effect.First(0.002f)), 0.1f * peak);
        EXPECT_LT(Peak(effect.Last(0.002f)), 0.002f);
        // The set compares whole recordings, so the insertion fails when two effects have
        // identical samples.
        EXPECT_TRUE(heard.insert(effect.samples).second);
    }
}

TEST_F(BuiltSound, LoopsHaveNeitherAClickNorAGapAtTheSeam) {
    for (const FXSound id : kLoops) {
        SCOPED_TRACE(SW::FXSoundName(id));
        const Recording loop = ReadRecording(SW::FXSoundPath(id).value());
        const std::span<const float> end = loop.Last(0.01f);
        float usualStep = 0;
        // The samples of two channels alternate, so the previous one of the same channel lies two
        // back. The largest such step near the end sets what the jump to the start may be: 0.02
        // allows 0.03.
        for (std::size_t i = 2; i < end.size(); ++i) usualStep = std::max(usualStep, std::abs(end[i] - end[i - 2]));
        for (const int channel : {0, 1})
            EXPECT_LE(std::abs(loop.samples[channel] - end.last(2)[channel]), 1.5f * usualStep);
        EXPECT_GT(support::Rms(loop.Last(0.3f)), 0.2f * support::Rms(loop.samples));
    }
}

double LoudnessOf(const std::string& path) {
    const auto file = engine::Global<engine::Resources>().FindFile(path.substr(0, path.find('.')), {".wav"});
    if (!file) throw std::runtime_error(path + " is missing");
    const platform::Pcm pcm = platform::ReadSoundFile(*file).value();
    return platform::KWeightedLoudness(support::ToFloats(pcm), pcm.channels, pcm.sampleRate);
}

// A preview takes the lobby music's place, and neither should jump out against the other.
TEST_F(BuiltSound, SongPreviewsSoundAsLoudAsTheLobbyMusic) {
    const double lobby = LoudnessOf(SW::FXSoundPath(FXSound::Default_BGM).value());
    int previews = 0;
    for (const std::string& path : engine::Global<engine::Resources>().List("Media/Songs")) {
        if (!path.ends_with("_prev")) continue;
        ++previews;
        EXPECT_NEAR(LoudnessOf(path), lobby, 3) << path;
    }
    // Keeps the loop from passing because the listing was empty or the suffix had changed.
    EXPECT_GT(previews, 20);
}

}  // namespace
