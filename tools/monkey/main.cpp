/*
 * Sets up a random play session from the command line, runs it for a given span of game time and
 * prints what was reached. The report also comes out when a fault stops the run, before the fault
 * is passed on.
 */
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "base/text/numbers.h"
#include "monkey/monkey.h"
#include "platform/launch/program.h"

namespace {

constexpr int kSecondsInMinute = 60;

// The option writes through a reference, so value must live until parsing is done. The variables
// in main do.
platform::ProgramOption NumberOption(const std::string& name, std::string help, auto& value) {
    return {name, "N", std::move(help), [name, &value](const std::string& text) {
                const auto number = base::TryParse<int>(text);
                // Refuses text that is no whole number, such as "abc", and negatives such as "-5";
                // 0 passes.
                if (!number || *number < 0) throw platform::UsageError(name + " takes a whole number from 0 up");
                value = *number;
            }};
}

void Report(const monkey::WatchedGame& game) {
    for (const auto& [what, times] : game.Reached()) fmt::print("{:7} {}\n", times, what);
    fmt::print("{:.0f} minutes of game time\n", game.Seconds() / kSecondsInMinute);
}

void Run(const playtest::Setup& setup, int minutes) {
    // Checked before the Monkey is made, so the default folder is not played in.
    if (setup.options.dataFolder == platform::DefaultDataFolder()) {
        throw platform::UsageError("give the monkey a --data-dir of its own: it would spend all that you have");
    }
    monkey::Monkey monkey(setup);
    try {
        monkey.Run(minutes * kSecondsInMinute);
    } catch (const monkey::Fault&) {
        // The report comes before the picture, so it is out even if the picture fails. A picture
        // needs a game that is still running.
        Report(monkey.Game());
        if (monkey.Game().IsRunning()) monkey.Game().Driver().Shot(setup.options.dataFolder / "fault.png");
        throw;
    }
    Report(monkey.Game());
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Setup setup;
    int minutes = 60;
    // Captures by reference, so the seed and minutes set by the options are seen when it runs.
    // Assigning setup.options leaves setup.seed alone.
    const auto run = [&](const platform::GameOptions& options) {
        setup.options = options;
        Run(setup, minutes);
    };
    return platform::RunProgram({"monkey",
                                 "Plays Strumwell at random without a window, and lists what it reached.",
                                 {NumberOption("--seed", "Of all its choices", setup.seed),
                                  NumberOption("--minutes", "Of game time; 60 by default", minutes)},
                                 run},
                                argc, argv);
}
