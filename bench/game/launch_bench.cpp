#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/surroundings/temp_folder.h"
#include "support/surroundings/virtual_display.h"

namespace {

using namespace std::chrono_literals;

// The built game, running on an empty data folder for as long as this lives.
class RunningGame {
public:
    RunningGame() {
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("strumwell");
        std::string dataFolder = "--data-dir=" + _folder.Path().string();
        const std::array<char*, 3> arguments{program.data(), dataFolder.data(), nullptr};
        if (posix_spawn(&_process, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

private:
    support::TempFolder _folder;
    pid_t _process = 0;
};

// The emblem is the only bright thing on the display's middle line. The display's pixels are the end of that file.
bool ShowsTheEmblem(const std::filesystem::path& displayFile) {
    constexpr int kWidth = 800, kHeight = 1440, kRowsApart = 40;
    constexpr std::uint32_t kBrightRed = 0xC0;
    std::ifstream file(displayFile, std::ios::binary);
    for (int rowsFromEnd = kHeight; rowsFromEnd > 0; rowsFromEnd -= kRowsApart) {
        std::uint32_t pixel = 0;
        file.seekg((kWidth / 2 - rowsFromEnd * kWidth) * std::streamoff{sizeof pixel}, std::ios::end);
        file.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
        if ((pixel >> 16 & 0xFF) >= kBrightRed) return true;
    }
    return false;
}

// From starting the program until the display holds the logo. The aim: within 300 ms.
void LaunchToLogo(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const support::TempFolder folder;
        const support::VirtualDisplay display(support::VirtualDisplay::kFullSize +
                                              (" -fbdir " + folder.Path().string()));
        const auto launched = std::chrono::steady_clock::now();
        const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - launched); };
        const RunningGame game;
        while (!ShowsTheEmblem(folder / "Xvfb_screen0") && elapsed() < 10s) std::this_thread::sleep_for(1ms);
        state.SetIterationTime(elapsed().count());
    }
}
BENCHMARK(LaunchToLogo)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
