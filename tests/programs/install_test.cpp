/*
 * Installs the build into a temporary prefix, checks what landed there, then starts the installed
 * program headless and reads from its log that the start went through.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "platform/options.h"
#include "support/reading/log_file.h"
#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"

namespace {

TEST(Install, GivesAGameThatRunsFromItsPrefix) {
    const support::TempFolder prefix;
    const support::TempFolder data;
    const auto buildFolder = platform::DefaultResourceFolder().parent_path().parent_path();
    const auto installed = support::RunShell(
        fmt::format("cmake --install '{}' --prefix '{}'", buildFolder.string(), prefix.Path().string()));
    ASSERT_EQ(installed.status, 0) << installed.err;

    const std::string program = prefix / "bin/strumwell";
    EXPECT_THAT(base::ReadFile(prefix / "share/applications/strumwell.desktop").value_or(""),
                testing::HasSubstr("Exec=\"" + program + "\"\n"));
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps/strumwell.svg"));
    EXPECT_FALSE(exists(prefix / "bin/playtest"));

    // Runs until its start-up is through, and is then asked to quit.
    const auto run = support::RunShell(fmt::format(
        "cd /; LC_ALL=C SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{0}' --network off --data-dir '{1}' & "
        "while kill -0 $! && ! grep -qs 'LP GameStart' '{1}'/Log/*; do sleep 0.1; done; kill $!; wait $!",
        program, data.Path().string()));
    // The shell's last command is wait, so this is the game's own exit status. A game that let
    // SIGTERM kill it would give 128 + 15 = 143.
    EXPECT_EQ(run.status, 0) << run.err;
    // The loop above also ends when the game has died, so one that left early with status 0 is
    // caught only here.
    EXPECT_THAT(support::ReadLog(data.Path()), testing::HasSubstr("LP GameStart"));
}

}  // namespace
