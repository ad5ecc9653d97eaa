// The command-line options that the game and playtest share.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace platform {

// The program cannot start. The message is one line for the user.
struct StartError : std::runtime_error {
    using runtime_error::runtime_error;
};
// ...because of a bad option or setting.
struct UsageError : StartError {
    using StartError::StartError;
};

enum class NetworkMode { Auto, On, Off };

std::filesystem::path DefaultDataFolder();
// Found relative to the running program.
std::filesystem::path DefaultResourceFolder();

struct GameOptions {
    std::filesystem::path dataFolder = DefaultDataFolder();
    std::filesystem::path resourceFolder = DefaultResourceFolder();
    NetworkMode network = NetworkMode::Auto;
    bool developer = false;
    // Each is KEY=VALUE.
    std::vector<std::string> settings;
};

struct Program {
    std::string name;
    std::string description;
    // Optional: adds the program's own options.
    std::function<void(CLI::App&)> addOptions;
    std::function<void(const GameOptions&)> run;
};

// The body of main(): parses, runs, and turns a failure into one line and an exit status (2 for a UsageError).
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace platform
