/*
 * Checks how the sound manager loads clips, mixes volumes and hands out pooled sources. Loudness
 * is read from the mixed output instead of from the sources, so silence means that nothing is
 * heard, whichever source played. Tones of known amplitude replace a packaged sound where an exact
 * level is needed.
 */
#include "frame/sound/sound_manager_entry_extension.h"
#include "play/sound/sound_fixture.h"

namespace SW {
namespace {

using SoundService = SoundTest;

TEST_F(SoundService, NothingPlaysUntilTheDefaultSoundsAreLoaded) {
    Boot();
    SoundManagerEntryExtension::Play(FXSound::Purchase);
    EXPECT_EQ(Level(), 0);
    sound->LoadDefaultSound();
    SoundManagerEntryExtension::Play(FXSound::None);
    EXPECT_EQ(Level(), 0);
    SoundManagerEntryExtension::Play(FXSound::LevelUp);
    EXPECT_GT(Level(), 0.05f);
}

TEST_F(SoundService, ASampleComesFromTheInstrumentOfTheMomentItIsLoaded) {
    Boot();
    const FXSound sample{100};
    EXPECT_EQ(sound->GetAudioClip(sample)->path, "Sound/Midi/ClassicGuitar/A#1 91-100");
    sound->SetInstrumentType(InstrumentType::PIANO);
    // The loaded clip is kept across the change; the new instrument counts only after an unload.
    EXPECT_EQ(sound->GetAudioClip(sample)->path, "Sound/Midi/ClassicGuitar/A#1 91-100");
    sound->UnLoadFxSound(sample);
    EXPECT_EQ(sound->GetAudioClip(sample)->path, "Sound/Midi/Piano/A#1 91-100");
}

TEST_F(SoundService, AMissingSoundIsTriedAgainAndAnUnknownIdHasNoClip) {
    Boot();
    Global<engine::Resources>().Hide("Sound/Common/SE_TitleBGM");
    // The failure is not remembered, so the next call finds the tone.
    EXPECT_EQ(sound->GetAudioClip(FXSound::TitleBGM), nullptr);
    UseTone("Sound/Common/SE_TitleBGM", 1, 0.5f);
    EXPECT_NE(sound->GetAudioClip(FXSound::TitleBGM), nullptr);
    EXPECT_EQ(sound->GetAudioClip(FXSound::Max), nullptr);
}

TEST_F(SoundService, VolumesMultiplyAndStopSoundCutsEverySource) {
    UseTone("Sound/Common/SE_Purchase", 2, 0.8f);
    Boot();
    sound->LoadDefaultSound();
    sound->ChangeMasterVolume(0.5f, 0.8f, 1);

    sound->Play(FXSound::Purchase, 0.5f);
    // 0.8 * 0.5 * 0.8 * 0.5 = 0.16. PlayAbm at volume 1 below gives the same 0.16, so it has a
    // factor of 0.5 of its own.
    EXPECT_NEAR(Level(), 0.8f * 0.5f * 0.8f * 0.5f, 0.005f);
    sound->StopSound();
    sound->PlayAbm(FXSound::Purchase, 1);
    EXPECT_NEAR(Level(), 0.8f * 0.5f * 0.5f * 0.8f, 0.005f);

    // Both loop, so they cannot fall silent by running out.
    sound->Play(FXSound::Default_BGM, 1, true);
    sound->TakePlay(FXSound::Purchase, 1, 1, 0, true);
    Step();
    sound->StopSound();
    EXPECT_NEAR(Level(), 0, 0.001f);
}

TEST_F(SoundService, ThePoolGrowsByFiveAndAReturnedSourceFallsSilent) {
    Boot();
    sound->LoadDefaultSound();
    std::vector<SoundManager::SourcePool::Wrapper> taken(6);
    for (auto& handle : taken) handle = SoundManagerEntryExtension::TakePlay(FXSound::LevelUp, 0.1f, 1, 0, true);
    // Six taken from two growths of five leave 4 in the pool.
    EXPECT_EQ(sound->AudioPool2D().Objects().size(), 4);
    EXPECT_GT(Level(), 0.01f);

    for (const auto& handle : taken) handle.Release();
    EXPECT_EQ(sound->ActiveSoundCount(), 0);
    EXPECT_EQ(sound->MaxActiveSoundCount(), 6);
    EXPECT_NEAR(Level(), 0, 0.001f);
}

}  // namespace
}  // namespace SW
