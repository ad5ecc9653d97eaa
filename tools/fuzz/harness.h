// Hands bytes to the game's readers of outside data, inside a running game that stands in the lobby.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/readers.h"
#include "playtest/driver.h"

namespace fuzz {

class Harness {
public:
    // The folder is the game's to write in.
    explicit Harness(const std::filesystem::path& dataFolder);

    // Refusing the bytes is fine. It throws when an exception leaves the reader, or the engine catches one.
    void Feed(const Reader& reader, const std::string& bytes);

private:
    playtest::Setup SetupFor(const std::filesystem::path& dataFolder);
    void Tidy();

    std::optional<std::string> _exception;
    playtest::Driver _game;
};

}  // namespace fuzz
