/*
 * Plays generated tones through the mixer and measures the samples that come out: their level,
 * their timing, their fades and the position of each voice. Sound is pulled with Listen or Render,
 * or time is moved on with Advance where only positions or a recording matter. Tone lengths and
 * listening times are chosen together, so each measurement falls into a known part of the sound.
 * No sound card is needed.
 */
#include "platform/audio/mixer.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/audio_output.h"
#include "support/reading/sound_measures.h"
#include "support/surroundings/temp_folder.h"

namespace platform {
namespace {

using support::Listen;
using support::Peak;
using support::SettledPeak;

class MixerTest : public testing::Test {
protected:
    std::shared_ptr<const Sound> Tone(float seconds, float amplitude, int channels = 1) {
        // Every call overwrites the same file, so a sound loaded earlier has to keep its own
        // samples.
        support::WriteTone(file, seconds, amplitude, channels);
        return mixer.Load(file);
    }

    support::TempFolder folder;
    // Built from folder, which must therefore be declared first.
    std::filesystem::path file = folder.Path() / "sound.wav";
    Mixer mixer;
};

TEST_F(MixerTest, PlaysMonoAndStereoAtTheirOwnLevelTimesTheVolume) {
    for (const int channels : {1, 2}) {
        const VoiceId voice = mixer.Play(Tone(1, 0.8f, channels), {.volume = 0.5f});
        EXPECT_NEAR(SettledPeak(mixer), 0.4f, 0.01f) << channels;
        // Without this the mono voice would still sound and add to the stereo one. Each must give
        // 0.8 times 0.5, which is 0.4.
        mixer.Stop(voice);
    }
}

TEST_F(MixerTest, ASoundIsHeardWithinAMillisecondOfItsCommitAndNotBefore) {
    mixer.Play(Tone(1, 0.5f), {});
    // Filled with ones, so that zeros afterwards prove Render wrote silence and did not just leave
    // the buffer alone.
    std::vector<float> early(1000, 1.0f);
    mixer.Render(early);
    EXPECT_EQ(Peak(early), 0);
    EXPECT_GT(Peak(Listen(mixer, 0.001f)), 0.3f);
}

TEST_F(MixerTest, AnOverloadIsTurnedDownUndistortedAndTheLevelComesBack) {
    const auto loud = Tone(0.5f, 0.9f);
    mixer.Play(Tone(4, 0.2f), {});
    // Twelve tones of 0.9 and one of 0.2 add up to 11, far above full scale.
    for (int i = 0; i < 12; ++i) mixer.Play(loud, {});

    const std::vector<float> mix = Listen(mixer, 0.45f);
    EXPECT_LT(Peak(mix), 0.96f);
    // A sine has an RMS of 0.707 times its peak. Cutting off the tops would raise this ratio, so
    // it shows that the mix was scaled and not clipped.
    EXPECT_NEAR(support::Rms(mix) / Peak(mix), 0.707f, 0.02f);
    // The loud tones last half a second. After them the level needs time to recover, and the quiet
    // tone is long enough to be measured then.
    Listen(mixer, 1.5f);
    EXPECT_NEAR(SettledPeak(mixer), 0.2f, 0.01f);
}

TEST_F(MixerTest, AStoppedVoiceFadesInsteadOfClicking) {
    const VoiceId voice = mixer.Play(Tone(1, 0.8f), {});
    Listen(mixer, 1225.0f / Mixer::kSampleRate);  // Up to a crest.
    mixer.Stop(voice);
    const std::vector<float> mix = Listen(mixer, 0.01f);
    // The two channels alternate, so a sample is compared with the one two places back. A hard
    // stop at the crest would be a jump of about 0.8.
    for (std::size_t i = 2; i < mix.size(); ++i) ASSERT_LT(std::abs(mix[i] - mix[i - 2]), 0.07f) << i;
    EXPECT_LT(SettledPeak(mixer), 1e-4f);
}

TEST_F(MixerTest, VoicesHeldTogetherReportOneInstantAndGoOnFromThere) {
    const auto tone = Tone(1, 0.1f);
    const VoiceId first = mixer.Play(tone, {}), second = mixer.Play(tone, {});
    mixer.Advance(0.25);
    // A pitch of 0 holds a voice in place. Both must report the same instant, even though a buffer
    // is pulled between the two readings.
    for (const VoiceId voice : {first, second}) mixer.Change(voice, {.pitch = 0});
    EXPECT_EQ(mixer.Position(first), 0.25f);
    std::vector<float> pulledMeanwhile(512);
    mixer.Render(pulledMeanwhile);
    EXPECT_EQ(mixer.Position(second), 0.25f);

    // At double pitch a quarter second covers half a second of sound: 0.25 becomes 0.75, and the
    // next step would reach 1.25, past the end of the one-second tone.
    mixer.Change(first, {.pitch = 2});
    mixer.Advance(0.25);
    EXPECT_EQ(mixer.Position(first), 0.75f);
    mixer.Advance(0.25);
    EXPECT_EQ(mixer.Position(first), std::nullopt);
}

TEST_F(MixerTest, ARecordingHoldsEveryFrameSilentOrNotAndRepeatsExactly) {
    support::WriteTone(file, 0.2f, 0.5f);
    const auto record = [&] {
        // A mixer of its own for each recording, so both start from the same state and must match
        // sample for sample.
        Mixer own;
        EXPECT_TRUE(own.StartRecording(folder.Path() / "mix.wav"));
        for (int frame = 0; frame < 60; ++frame) {
            // Starting at frame 30 of 60 leaves exactly the first half of the one-second recording
            // silent.
            if (frame == 30) own.Play(own.Load(file), {.pitch = 1.3f});
            own.Advance(1.0f / 60);
        }
        own.StopRecording();
        return ReadSoundFile(folder.Path() / "mix.wav").value();
    };
    const Pcm first = record();
    const std::vector<float> mix = support::ToFloats(first);
    ASSERT_EQ(mix.size(), Mixer::kSampleRate * Mixer::kChannels);
    EXPECT_EQ(Peak(std::span(mix).first(mix.size() / 2)), 0);
    EXPECT_NEAR(Peak(mix), 0.5f, 0.02f);
    EXPECT_EQ(record().samples, first.samples);
}

TEST_F(MixerTest, BadFilesAreRefused) {
    EXPECT_EQ(mixer.Load(file), nullptr);
    std::ofstream(file) << "RIFF, but no sound";
    EXPECT_EQ(mixer.Load(file), nullptr);
    EXPECT_FALSE(mixer.StartRecording(folder.Path() / "missing" / "mix.wav"));
}

TEST_F(MixerTest, AnOutputPullsTheMixAndWithoutASoundCardTheFramesDo) {
    // The loop keeps the voice alive. An ended voice has no position, which would also differ from
    // 0.5 and let the last check pass wrongly.
    const VoiceId voice = mixer.Play(Tone(1, 0.1f), {.loop = true});
    setenv("SDL_AUDIODRIVER", "none", 1);
    const AudioOutput noCard(mixer);
    EXPECT_FALSE(noCard.IsOpen());
    // With no output open, Advance itself has to move the voices on.
    mixer.Advance(0.5);
    EXPECT_EQ(mixer.Position(voice), 0.5f);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioOutput card(mixer);
    // Removed as soon as the output is open, so that the setting does not reach later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(card.IsOpen());
    // Nothing here advances the mixer, so only the output can move the voice. The wait gives up
    // after 10000 sleeps of a millisecond.
    for (int i = 0; i < 10000 && mixer.Position(voice) == 0.5f; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NE(mixer.Position(voice), 0.5f);
}

// A let-go note sounds whole until its letting go, falls 60 dB over its release, and is then over; where its sound
// ends first, it ends as it did.
TEST_F(MixerTest, ALetGoNoteDiesAwayOverItsReleaseAndItsVoiceEnds) {
    const NoteEnd end{.letGoSeconds = 0.2f, .releaseSeconds = 0.3f};
    const VoiceId voice = mixer.Play(Tone(2, 0.5f), {.end = end});
    const auto levelDb = [](const std::vector<float>& mix) {
        // Scaled so that a sine with the tone's amplitude of 0.5 reads 0 dB.
        return 20 * std::log10(support::Rms(mix) / 0.5f * 1.414f);
    };

    EXPECT_NEAR(levelDb(Listen(mixer, 0.15f)), 0, 0.5) << "held";
    Listen(mixer, 0.23f);
    // The window runs from 0.38 to 0.40 s. Its middle is 0.19 s into a release of 0.3 s that falls
    // 60 dB, which makes about 38 dB.
    EXPECT_NEAR(levelDb(Listen(mixer, 0.02f)), -38, 3) << "0.18 s after its letting go";
    Listen(mixer, 0.12f);
    EXPECT_LT(Peak(Listen(mixer, 0.02f)), 0.001f) << "died away";
    EXPECT_FALSE(mixer.Position(voice));

    // This tone ends after 0.1 s, before the letting go at 0.2 s, so its voice is over without any
    // release.
    const VoiceId shortNote = mixer.Play(Tone(0.1f, 0.5f), {.end = end});
    Listen(mixer, 0.15f);
    EXPECT_FALSE(mixer.Position(shortNote));
}

TEST_F(MixerTest, AHeldVoiceStaysWhereItsReleaseHasBrought) {
    const VoiceId voice = mixer.Play(Tone(2, 0.5f), {.end = {.letGoSeconds = 0.1f, .releaseSeconds = 0.6f}});
    Listen(mixer, 0.25f);
    // The note end is passed again because a field left out here would take its default value.
    mixer.Change(voice, {.pitch = 0, .end = {.letGoSeconds = 0.1f, .releaseSeconds = 0.6f}});
    // Measured by passing time the release would be over at 0.7 s, well within this second. The
    // voice must still be there, held at 0.25 s.
    Listen(mixer, 1);
    ASSERT_TRUE(mixer.Position(voice));
    EXPECT_NEAR(*mixer.Position(voice), 0.25f, 0.01f);
}

}  // namespace
}  // namespace platform
