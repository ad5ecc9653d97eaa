// The command-line options that the game and playtest share.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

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

// Below the home of HOME, or of the password database when HOME is no absolute path; empty when neither has one.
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

// "1.0.0"
std::string Version();

}  // namespace platform
