// The game's readers of outside bytes. Each reads as the game does, and then uses what it accepted.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fuzz {

struct Reader {
    // Also that of its folder of kept inputs.
    std::string_view name;
    void (*read)(const std::string& bytes);
    // What it accepts reaches the live state, so the lobby runs on it for a moment.
    bool changesTheGame = false;
};

std::span<const Reader> Readers();

}  // namespace fuzz
