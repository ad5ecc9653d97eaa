/*
 * Plays one scripted session in two fresh folders and requires the same replies, screenshot and
 * sound from both.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/audio/sound_file.h"
#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

// The gallery's first page: its figure moves, its Play button sounds, and its list is flung.
constexpr const char* kScript = R"(record mix.wav
step 30
click Button
down 0 360 1150
step 1
move 0 360 1000
step 1
up 0
step 26
shot screen.png
quit
step 1
)";

support::ShellResult PlayIn(const support::TempFolder& folder) {
    // After the cd, the names in the script and the data folder are relative, so both runs get
    // identical arguments and input and differ only in where they stand.
    return support::RunShell(fmt::format("cd {} && playtest --data-dir data --network off --developer --scene Gallery "
                                         "--seed 7 --clock 2026-03-05T10:00:00",
                                         folder.Path().string()),
                             kScript);
}

TEST(Replay, TheSameScriptAndSeedGiveTheSamePictureAndSound) {
    const support::TempFolder first, second;
    const support::ShellResult run = PlayIn(first);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, Not(testing::HasSubstr("error")));
    EXPECT_THAT(run.out, testing::EndsWith("{\"ok\":true,\"frame\":60,\"scene\":\"Gallery\",\"quit\":true}\n"));

    const auto mix = platform::ReadSoundFile(first / "mix.wav");
    ASSERT_TRUE(mix);
    EXPECT_NEAR(mix->Seconds(), 1, 0.001);
    // A silent mix would also be the same twice, so the peak has to show that something sounded.
    EXPECT_GT(std::ranges::max(mix->samples), 1000);

    EXPECT_EQ(PlayIn(second).out, run.out);
    for (const char* file : {"screen.png", "mix.wav"}) {
        // A file missing from the second run compares as unequal. A mismatch prints the file's
        // name, not its bytes.
        EXPECT_TRUE(base::ReadFile(first / file).value() == base::ReadFile(second / file)) << file;
    }
}

}  // namespace
