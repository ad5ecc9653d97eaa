// The body of main() for a program that takes the game options.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/options.h"

namespace platform {

// An option of the program's own. Without a `valueName` it is a flag. `take` may throw UsageError.
struct ProgramOption {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<void(const std::string&)> take;
};

struct Program {
    std::string name;
    std::string description;
    std::vector<ProgramOption> options;
    std::function<void(const GameOptions&)> run;
};

// Parses and runs. A failure becomes one line on standard error and the exit status: 2 for a UsageError, else 1.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace platform
