/*
 * Turns the command line into GameOptions and runs the program with them. RunProgram registers the
 * shared options and then the program's own, parses, checks the settings and only then calls
 * `run`. Standard exceptions thrown on the way end here as an exit status.
 */
#include "platform/launch/program.h"

#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/settings.h"

namespace platform {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

void AddGameOptions(CLI::App& parser, GameOptions& options) {
    const std::map<std::string, NetworkMode> modes{
        {"auto", NetworkMode::Auto}, {"on", NetworkMode::On}, {"off", NetworkMode::Off}};
    // Called during parsing, when this function has returned, so the map is captured by copy. The
    // membership check runs first, so `at` finds its key.
    const auto takeMode = [&options, modes](const std::string& name) { options.network = modes.at(name); };

    parser.add_option("--data-dir", options.dataFolder, "Where saves and logs are kept")->type_name("DIR");
    parser.add_option("--resources", options.resourceFolder, "The packaged resources")->type_name("DIR");
    parser.add_option_function<std::string>("--network", takeMode, "Whether the game is online")
        ->check(CLI::IsMember(modes));
    parser.add_flag("--developer", options.developer, "Switches on the console and the developer tools");
    // Unlike the other options this one adds up: "--set A=1 --set B=2" keeps both. Each takes one
    // value, so a word after it is not swallowed.
    parser.add_option("--set", options.settings, "Overrides a build setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->take_all();
}

void AddOwnOption(CLI::App& parser, const ProgramOption& option) {
    if (option.valueName.empty()) {
        parser.add_flag_callback(option.name, [&option] { option.take({}); }, option.help);
    } else {
        parser.add_option_function<std::string>(option.name, option.take, option.help)->type_name(option.valueName);
    }
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
    const auto fail = [&program](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return status;
    };
    GameOptions options;
    CLI::App parser(program.description, program.name);
    try {
        // Must precede the options, which copy these defaults when they are added. Of a repeated
        // option the last one counts.
        parser.option_defaults()->take_last();
        parser.set_version_flag("--version", program.name + " " + Version());
        AddGameOptions(parser, options);
        for (const ProgramOption& option : program.options) AddOwnOption(parser, option);
        parser.parse(argc, argv);
        // A bad setting is refused before a window opens or a file is written.
        LoadSettings(options);
        program.run(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success is itself a ParseError, so it must be caught first, or asking for help
        // would count as a usage error.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, kUsageStatus);
    } catch (const UsageError& error) {
        return fail(error, kUsageStatus);
    } catch (const std::exception& error) {
        return fail(error, kFailureStatus);
    }
}

}  // namespace platform
