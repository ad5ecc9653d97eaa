// midi2chart IN.mid OUT.json: the command-line front of the chart converter.

#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/console.h"
#include "play/midi/converter/guitar_converter.h"

namespace {

// The values are the exit statuses: 0 for a chart that passed, 1 for one written despite failed
// checks, 2 for none.
enum ExitStatus { kConverted, kFailedChecks, kNoChart };

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: midi2chart IN.mid OUT.json\n");
        return kNoChart;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];

    std::string lastError;
    // Set up before the conversion, so that the messages below can quote the last error line.
    // Assigning to a string copies it, since the view may not outlast the call.
    const base::console::Listener listener([&](base::console::Level level, std::string_view line) {
        if (level == base::console::Level::Error) lastError = line;
    });
    std::vector<std::string> failedChecks;
    MIDI::GuitarConverter converter([&](const auto&, const auto& lines) { failedChecks = lines; });

    // A false result with failed checks still leaves a chart worth writing. Only false without any
    // means that the input was not read.
    if (!converter.ReadMidiFile(input, input.stem()) && failedChecks.empty()) {
        fmt::print(stderr, "midi2chart: cannot read {} ({})\n", input.string(), lastError);
        return kNoChart;
    }
    if (!converter.SaveDate(output)) {
        fmt::print(stderr, "midi2chart: cannot write {} ({})\n", output.string(), lastError);
        return kNoChart;
    }
    for (const std::string& line : failedChecks) fmt::print(stderr, "{}\n", line);
    return failedChecks.empty() ? kConverted : kFailedChecks;
}
