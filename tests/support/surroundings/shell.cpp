/*
 * Runs the command through the system's shell with its three streams tied to files in a temporary
 * folder, read back before the folder goes.
 */
#include "support/surroundings/shell.h"

#include <cstdlib>

#include <fmt/format.h>
#include <sys/wait.h>

#include "base/files.h"
#include "support/surroundings/temp_folder.h"

namespace support {

ShellResult RunShell(const std::string& command, const std::string& input) {
    const TempFolder streams;
    base::ReplaceFile(streams / "in", input);
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The newline lets the command end in a comment without swallowing the bracket.
    const std::string line = fmt::format("PATH='{0}':$PATH; ({1}\n) <'{2}/in' >'{2}/out' 2>'{2}/err'", programs,
                                         command, streams.Path().string());
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), base::ReadFile(streams / "out").value_or(""),
            base::ReadFile(streams / "err").value_or("")};
}

}  // namespace support
