/*
 * Runs the apt_mirror script against apt configurations made up for the purpose and checks its
 * status and output. MirrorOf lays out the files in a temporary folder and points apt at them, so
 * the machine's own sources play no part.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "support/surroundings/shell.h"
#include "support/surroundings/source_path.h"
#include "support/surroundings/temp_folder.h"

namespace {

// The name is relative to the etc folder and may hold a subfolder, as in
// "sources.list.d/off.sources".
struct SourceFile {
    std::string name;
    std::string text;
};

// Asks for the bookworm archive of a machine whose apt sources are these files.
support::ShellResult MirrorOf(const std::vector<SourceFile>& files) {
    const support::TempFolder apt;
    for (const SourceFile& file : files) base::ReplaceFile(apt / "etc" / file.name, file.text);
    // Made even when no file needs it, so that each layout has the same folders.
    std::filesystem::create_directories(apt / "etc/sources.list.d");
    std::filesystem::create_directories(apt / "lists");
    base::ReplaceFile(apt / "apt.conf",
                      fmt::format("Dir::Etc \"{0}/etc/\";\nDir::State::Lists \"{0}/lists/\";\n", apt.Path().string()));
    // APT_CONFIG is set for this one command only, and the folder outlives it because RunShell
    // waits for the end.
    return support::RunShell(fmt::format("APT_CONFIG='{}' '{}' bookworm", (apt / "apt.conf").string(),
                                         support::SourcePath("tools/clean_root/apt_mirror").string()));
}

TEST(CleanRoot, TakesTheMirrorFromTheMachinesOwnAptSourcesInEitherForm) {
    const struct {
        const char* what;
        std::vector<SourceFile> files;
        const char* mirror;
    } cases[] = {
        {"one-line form with options, after a commented line and the security archive",
         {{"sources.list",
           "# deb http://old.test/debian bookworm main\n"
           "deb http://security.test/debian-security bookworm-security main\n"
           "deb [arch=amd64] http://one.test/debian/ bookworm main contrib\n"}},
         "http://one.test/debian"},
        {"deb822 form, a disabled entry and a file apt does not read left out",
         {{"sources.list.d/off.sources",
           "Types: deb\nURIs: http://off.test/debian\nSuites: bookworm\n"
           "Components: main\nEnabled: no\n"},
          {"sources.list.d/other.sources.disabled",
           "Types: deb\nURIs: http://unread.test/debian\n"
           "Suites: bookworm\nComponents: main\n"},
          {"sources.list.d/debian.sources",
           "Types: deb\n# a comment\nURIs: http://822.test/debian\n"
           "Suites: bookworm bookworm-updates\nComponents: main\n"}},
         "http://822.test/debian"},
    };
    for (const auto& each : cases) {
        const support::ShellResult result = MirrorOf(each.files);
        EXPECT_EQ(result.status, 0) << each.what << ": " << result.err;
        // The script ends its answer with a newline, and nothing else may be printed.
        EXPECT_EQ(result.out, std::string(each.mirror) + "\n") << each.what;
    }
}

// Neither line will do: the first names another suite, bookworm-security, and the second offers
// only source packages.
TEST(CleanRoot, FailsWhenTheAptSourcesNameNoArchiveForTheSuite) {
    const support::ShellResult result = MirrorOf({{"sources.list",
                                                   "deb http://security.test/debian-security bookworm-security main\n"
                                                   "deb-src http://src.test/debian bookworm main\n"}});
    EXPECT_NE(result.status, 0);
    // The complaint belongs on the error stream, so a caller that captures the output gets no half
    // answer.
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("no archive for bookworm"), std::string::npos) << result.err;
}

}  // namespace
