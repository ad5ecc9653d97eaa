/*
 * Checks the lookup from pitch and velocity to a sample id, and from an id to its name and path,
 * against picked cases and then over the whole id range.
 */
#include <set>

#include <gtest/gtest.h>

#include "frame/sound_ids/instrument_samples.h"

namespace SW {
namespace {

TEST(SoundIds, APitchAndVelocityGiveTheStoredIdWithItsNames) {
    // Some pitches have one sample for velocities 0-127, others a sample per velocity band. A
    // velocity below the lowest band takes that band: pitch 40 at 10 gives "E1 81-82.ogg".
    const struct {
        int pitch, velocity, id;
        const char *name, *path;
    } cases[] = {
        {24, 1, 3, "C0", "C0 0-127.ogg"},
        {35, 127, 8, "B0", "B0 0-127.ogg"},
        {28, 101, 10, "E0_110", "E0 101-110.ogg"},
        {39, 120, 28, "D1Sharp_4", "D#1 111-120.ogg"},
        {40, 10, 29, "E1_1", "E1 81-82.ogg"},
        {46, 100, 100, "A1Sharp_6", "A#1 91-100.ogg"},
        {64, 105, 299, "E3_7", "E3 101-110.ogg"},
        {84, 127, 523, "C5_11", "C5 127.ogg"},
        {85, 125, 524, "C5Sharp_1", "C#5 81-82.ogg"},
        {96, 111, 571, "C6_4", "C6 111-120.ogg"},
    };
    for (const auto& each : cases) {
        const FXSound sound = SampleFor(each.pitch, each.velocity);
        EXPECT_EQ(static_cast<int>(sound), each.id);
        EXPECT_EQ(FXSoundName(sound), each.name);
        EXPECT_EQ(FXSoundPath(sound), each.path);
    }
    // 25 and 34 are gaps between sampled pitches; 23 and 97 lie just outside them.
    for (const int pitch : {23, 25, 34, 97}) EXPECT_EQ(SampleFor(pitch, 100), FXSound::None) << pitch;
}

TEST(SoundIds, EverySoundHasAPathOfItsOwn) {
    std::set<std::string> paths;
    for (FXSound sound = FXSound::Btn_Click; sound != FXSound::Max; sound = sound + 1) {
        // value() throws for an id without a path, and the set merges equal paths, so a shared one
        // lowers the count.
        paths.insert(FXSoundPath(sound).value());
    }
    EXPECT_EQ(paths.size(), 602);
    EXPECT_EQ(FXSoundPath(FXSound{595}), "Sound/Common/SE_GetRuby.ogg");
    EXPECT_EQ(FXSoundPath(FXSound::None), std::nullopt);
    EXPECT_EQ(FXSoundPath(FXSound::Max), std::nullopt);
}

}  // namespace
}  // namespace SW
