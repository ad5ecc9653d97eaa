/*
 * Reads commands from standard input line by line, carries each out on a single Driver and prints
 * its answer, until the input ends or the game quits. The command-line options write into one
 * Setup, which the run callback completes with the game's options before the Driver is built from
 * it.
 */
#include <iostream>
#include <string>

#include "base/console.h"
#include "base/text/numbers.h"
#include "engine/core/errors.h"
#include "platform/launch/program.h"
#include "playtest/arguments.h"
#include "playtest/commands.h"

namespace {

template <class T>
T Required(std::optional<T> value, const char* complaint) {
    if (!value) throw platform::UsageError(complaint);
    return *value;
}

// The callbacks hold a reference to the setup, so it must outlive the returned options; main()
// keeps it for the whole run.
std::vector<platform::ProgramOption> OptionsFor(playtest::Setup& setup) {
    const auto takeSeed = [&setup](const std::string& text) {
        // Read as a signed number and stored unsigned, so negative seeds are accepted: -1 becomes
        // the largest 64-bit value.
        setup.seed = Required(base::TryParse<std::int64_t>(text), "--seed takes a whole number");
    };
    const auto takeClock = [&setup](const std::string& text) {
        setup.clock = Required(base::DateTime::TryParse(text), "--clock takes a time such as 2026-03-05T10:00:00");
    };
    return {{"--seed", "N", "Of the random source", takeSeed},
            {"--clock", "TIME", "The local wall time at start", takeClock},
            {"--draw", "", "Draws every frame", [&setup](const std::string&) { setup.drawEveryFrame = true; }},
            setup.launch.SceneOption()};
}

// Whoever is testing wants to hear of these even while the console is off.
void ShowCaughtExceptions() {
    engine::Global<engine::Errors>().raised.Add([](const std::exception& error) {
        // Written to standard error, so that standard output carries only the answers to commands.
        if (!base::console::IsEnabled()) std::cerr << "Exception: " << error.what() << '\n';
    });
}

void Serve(const playtest::Setup& setup) {
    playtest::Driver driver(setup);
    // Quitting is tested first, so no further line is awaited once the game has quit.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        // Blank lines get no answer. The flush matters to a program at the other end of a pipe,
        // which would otherwise wait for an answer still in the buffer.
        if (!playtest::Arguments(line).IsEmpty()) std::cout << playtest::Execute(driver, line) << '\n' << std::flush;
    }
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Setup setup;
    setup.launch.prepare = ShowCaughtExceptions;
    const auto run = [&setup](const platform::GameOptions& options) {
        setup.launch.CheckScene(options);
        setup.options = options;
        Serve(setup);
    };
    return platform::RunProgram(
        {"playtest", "Strumwell without a window, driven by commands on standard input.", OptionsFor(setup), run}, argc,
        argv);
}
