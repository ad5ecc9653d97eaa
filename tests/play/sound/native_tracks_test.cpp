/*
 * Tests playback on native tracks, from the decision to use them to the choice of a track for a
 * note. BootNative sets up a device without pro audio and records the probe's failures and
 * progress; Probe runs the analysis that finds the number of tracks. PlayNote then loads and
 * starts a note, and SoundOn tells which sound a track holds.
 */
#include "play/sound/sound_fixture.h"

namespace SW {
namespace {

class NativeTracks : public SoundTest {
protected:
    void BootNative() {
        // Set before Boot, since the device has to be changed first.
        Device().proAudio = false;
        Boot();
        sound->OnAnalyzeFailed.Add([this] { ++failures; });
        sound->OnAnalyzeProgress.Add([this](int, int, float rate, const std::string&) { progress.push_back(rate); });
    }
    void Probe() {
        sound->StartAnalyzeAudioTrack();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([this] { return failures > 0 || sound->CompleteNativeSoundAnalyze(); }, 60));
        StepSeconds(2);
    }
    void PlayNote(FXSound note) {
        sound->LoadNativeAudio(note, sound->GetAudioClip(note));
        sound->PlayNativeAudio(note, 1);
    }
    FXSound SoundOn(int track) { return sound->GetNativeAudioInfo(track)->soundType; }

    int failures = 0;
    std::vector<float> progress;
};

TEST_F(NativeTracks, AreNotUsedOnADeviceWithBothFeatures) {
    Device().devices.push_back(platform::AudioDeviceType::BluetoothA2dp);
    Boot();
    EXPECT_FALSE(sound->UseNativeSound());
    EXPECT_FALSE(Global<engine::NativeAudio>().IsInitialized());
    EXPECT_TRUE(sound->IsWirelessAudioOut());
}

TEST_F(NativeTracks, TheProbeFindsAllInOnePassWithoutASoundCard) {
    BootNative();
    Probe();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(sound->GetRealNativeAudioTrackMaxCount(), 15);
    EXPECT_THAT(progress, testing::ElementsAre(testing::FloatEq(0.25f / 30), 0.25f));
}

TEST_F(NativeTracks, TheProbeGivesUpAfterThirtyPassesThatDoNotExceedHalfASecond) {
    // Exactly half a second, so the limit is met but not exceeded.
    UseTone("Sound/Analyze_MuteSound", 0.5f, 0);
    BootNative();
    Probe();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(progress.size(), 30);
    EXPECT_FALSE(sound->CompleteNativeSoundAnalyze());
}

TEST_F(NativeTracks, TheProbeFailsOnceWithoutThePathOrWithoutItsClip) {
    BootNative();
    sound->DisPoseNativeSound();
    sound->StartAnalyzeAudioTrack();
    StepSeconds(4.9f);
    // Without the path the failure comes only after a wait, between 4.9 and 9.9 s.
    EXPECT_EQ(failures, 0);
    StepSeconds(5);
    EXPECT_EQ(failures, 1);

    Global<engine::NativeAudio>().Initialize({.trackCount = 15});
    Global<engine::Resources>().Hide("Sound/Analyze_MuteSound");
    sound->StartAnalyzeAudioTrack();
    StepSeconds(5);
    EXPECT_EQ(failures, 2);
}

TEST_F(NativeTracks, ANoteTakesAnIdleThenAFinishedThenTheOldestTrack) {
    BootNative();
    Probe();
    for (int track = 0; track < 15; ++track) {
        PlayNote(FXSound::E1_1);
        // Makes tracks 0 and 1 a frame older than the rest and equal in age to each other.
        if (track == 1) Step();
    }
    EXPECT_GT(Level(), 0.1f);

    PlayNote(FXSound::A0);
    EXPECT_EQ(SoundOn(1), FXSound::E1_1) << "a low note gives way";
    PlayNote(FXSound::C0);
    EXPECT_EQ(SoundOn(1), FXSound::C0) << "the later of the two oldest";

    StepSeconds(4);
    PlayNote(FXSound::A0);
    EXPECT_EQ(SoundOn(0), FXSound::A0);
    // Stopping track 7 makes it idle, so it is taken ahead of the finished ones.
    sound->NativeAudioCtrlStop(7);
    PlayNote(FXSound::D0);
    EXPECT_EQ(SoundOn(7), FXSound::D0);

    Background();
    Foreground();
    EXPECT_NEAR(Level(), 0, 0.001f);
}

// A note let go at its written end dies away with the instrument's release, and its track is then free before the
// oldest; one that is never let go rings on.
TEST_F(NativeTracks, ALetGoNoteFreesItsTrackOnceItHasDiedAway) {
    BootNative();
    Probe();
    sound->SetInstrumentType(InstrumentType::PIANO);
    sound->LoadInstrumentRelease();
    PlayNote(FXSound::E1_1);
    // Here track 0 alone is the oldest, a frame ahead of track 1.
    Step();
    // Unlike the helper, this call gives the note a length, 0.1 s, after which it is let go.
    sound->PlayNote(FXSound::E1_1, 1, 0.1f);
    StepSeconds(1.2f);
    EXPECT_GT(Level(), 0.01f) << "the note that was never let go rings on";

    for (int track = 2; track < 15; ++track) PlayNote(FXSound::E1_1);
    PlayNote(FXSound::C0);
    EXPECT_EQ(SoundOn(1), FXSound::C0) << "the track of the note that died away, not the oldest";
    EXPECT_EQ(SoundOn(0), FXSound::E1_1);
}

}  // namespace
}  // namespace SW
