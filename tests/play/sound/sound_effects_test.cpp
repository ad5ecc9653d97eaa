#include <stdexcept>

#include "frame/sound/sound_manager_entry_extension.h"
#include "play/sound/sound_fixture.h"

namespace SW {
namespace {

using SoundsById = SoundTest;

TEST_F(SoundsById, AreMissingUntilInstalledAndThenTheSoundManagersOwn) {
    UseTone("Sound/Common/SE_Purchase", 1, 0.8f);
    EXPECT_THROW(SoundManagerEntryExtension::Play(FXSound::Purchase), std::logic_error);
    EXPECT_FALSE(SoundManager::Existing());

    Boot();
    sound->LoadDefaultSound();
    SoundManagerEntryExtension::Play(FXSound::Purchase, 0.5f);
    EXPECT_NEAR(Level(), 0.4f, 0.005f);
    StepSeconds(1.5f);
    EXPECT_NEAR(Level(), 0, 0.001f);

    // Off to one side, as the sound manager itself places it.
    sound->PlayPos(FXSound::Purchase, {3, 0, 0}, 0.5f);
    const float placed = Level();
    StepSeconds(1.5f);
    SoundManagerEntryExtension::PlayPos(FXSound::Purchase, {3, 0, 0}, 0.5f);
    EXPECT_GT(placed, 0.45f);
    EXPECT_EQ(Level(), placed);
    StepSeconds(1.5f);

    // The looping one takes the effects source's clip, so it outlasts the tone.
    SoundManagerEntryExtension::PlayAdv(FXSound::Purchase, 0.5f, true);
    StepSeconds(1.5f);
    EXPECT_NEAR(Level(), 0.4f, 0.005f);
}

}  // namespace
}  // namespace SW
