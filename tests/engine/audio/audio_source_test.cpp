/*
 * Plays generated tones through the real mixer and judges the sources by the peak level that comes
 * out. Each tone has a known amplitude, so an expected level is the sum of amplitude times volume
 * over what is sounding. Frames are stepped by hand to move delays, clip times and ends along.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/native_audio.h"
#include "support/fixtures/engine_test.h"
#include "support/reading/sound_measures.h"

namespace engine {
namespace {

class AudioTest : public support::EngineTest {
protected:
    AudioClipPtr Tone(float seconds, float amplitude) {
        const auto file = dataFolder.Path() / "tone.wav";
        support::WriteTone(file, seconds, amplitude);
        return std::make_shared<AudioClip>(AudioClip{"tone", Global<Audio>().Mixer().Load(file)});
    }
    // The tones are in phase, so their levels add up.
    static float Level() { return support::SettledPeak(Global<Audio>().Mixer()); }

    AudioSource& source = NewObject("Source").Add<AudioSource>();
};

TEST_F(AudioTest, OneShotsOverlapTheClipFollowTheSourceAndEndWithStop) {
    source.SetVolume(0.5f);
    source.PlayOneShot(Tone(2, 0.8f), 0.5f);  // Nobody holds this clip.
    // The shot's own volume and the source's multiply: 0.8 * 0.5 * 0.5 = 0.2. The clip started
    // below adds 0.2 * 0.5.
    EXPECT_NEAR(Level(), 0.2f, 0.01f);
    source.SetClip(Tone(2, 0.2f));
    source.Play();
    EXPECT_NEAR(Level(), 0.3f, 0.01f);
    source.SetVolume(1);
    EXPECT_NEAR(Level(), 0.6f, 0.01f);
    source.SetMuted(true);
    EXPECT_NEAR(Level(), 0, 0.001f);

    // Unmuted before the stop, so that the silence measured afterwards can only come from the
    // stop.
    source.SetMuted(false);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(Level(), 0, 0.001f);
}

TEST_F(AudioTest, AClipWaitsForItsDelayIsHeldByPitchZeroAndTheBackgroundAndEnds) {
    source.SetClip(Tone(1, 0.2f));
    source.PlayDelayed(0.5f);
    StepSeconds(0.75f);
    const float time = source.Time();
    EXPECT_NEAR(time, 0.25f, 0.04f);

    source.SetPitch(0);
    StepSeconds(2);
    source.SetPitch(1);
    Background();
    EXPECT_EQ(Level(), 0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), time);

    Foreground();
    // The clip stood at about 0.25 through the zero pitch and the background, so 0.8 seconds more
    // take it past its end at 1.
    StepSeconds(0.8f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopLastsUntilItsObjectGoes) {
    source.SetClip(Tone(0.1f, 0.2f));
    source.SetLoop(true);
    source.Play();
    StepSeconds(1);
    EXPECT_NEAR(Level(), 0.2f, 0.01f);
    source.Owner().Destroy();
    Step();
    EXPECT_NEAR(Level(), 0, 0.001f);
}

TEST_F(AudioTest, ANativeTrackPlaysOneSampleAndReportsItsLengthWhenFinished) {
    Global<NativeAudio>().Initialize({.trackCount = 2});
    EXPECT_FALSE(NativeTrack(2).IsValid());
    const NativeTrack track(1);
    track.Play(Tone(1, 0.5f), {});
    Step();
    track.Play(Tone(0.5f, 0.2f), {});
    EXPECT_EQ(track.PlaybackTime(), 0);
    // The new sample replaces the old one on the track; together they would give 0.7.
    EXPECT_NEAR(Level(), 0.2f, 0.01f);
    StepSeconds(1);
    EXPECT_EQ(track.PlaybackTime(), 0.5f);
}

}  // namespace
}  // namespace engine
