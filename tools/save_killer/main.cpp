// Kills the game again and again while it saves, and checks at each new start that no finished save was lost.
//
// Each life of the game is a child process. It tells the gold that it loaded, and then for ever adds one, saves, and
// tells the new sum. So the next life must load the last sum told, or the one after it. As each start clears what the
// lives before it left written aside, at most the one file that the last life was writing may be found aside.

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "base/random.h"
#include "base/text/numbers.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "platform/launch/program.h"
#include "playtest/driver.h"

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void LiveAndSave(const platform::GameOptions& options, int pipe) noexcept {
    constexpr int kLongestStartUp = 30 * platform::HeadlessHost::kFramesPerSecond;
    playtest::Driver game({.options = options, .locale = {}});
    auto& save = SW::OffLineDataManager::Instance();
    while (!save.IsLoaded() && game.Frame() < kLongestStartUp) game.Step();
    while (save.IsLoaded()) {
        const int gold = SW::DataManager::PlayerInfo().Gold();
        if (write(pipe, &gold, sizeof gold) != sizeof gold) break;
        SW::DataManager::PlayerInfo().ChangeWallet(SW::Currency::Gold, 1);
        save.SaveGameData();
    }
    _exit(EXIT_FAILURE);
}

std::optional<int> Hear(int pipe) {
    int gold = 0;
    return read(pipe, &gold, sizeof gold) == sizeof gold ? std::optional(gold) : std::nullopt;
}

struct Life {
    int goldLoaded = 0;
    int goldLastSaved = 0;
};

// One save is timed, and the kill comes at any point of the next two.
Life LiveAndDie(const platform::GameOptions& options, base::Random& random) {
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start the game");
    const auto [hearing, telling] = ends;
    close(child == 0 ? hearing : telling);
    if (child == 0) LiveAndSave(options, telling);

    const std::optional<int> loaded = Hear(hearing);
    const auto start = Clock::now();
    std::optional<int> saved = Hear(hearing);
    std::this_thread::sleep_for((Clock::now() - start) * random.Range(0.0f, 2.0f));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (const auto later = Hear(hearing)) saved = later;
    close(hearing);
    if (!saved || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw std::runtime_error("the game ended before it was killed");
    }
    return {*loaded, *saved};
}

int CountWrittenAside(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        count += static_cast<int>(base::IsWrittenAside(entry.path().filename().string()));
    }
    return count;
}

void KillRepeatedly(platform::GameOptions options, int kills) {
    if (options.dataFolder == platform::DefaultDataFolder())
        throw platform::UsageError("give it a --data-dir of its own");
    options.network = platform::NetworkMode::Off;
    base::Random random;
    Life last = LiveAndDie(options, random);
    for (int done = 1; done <= kills; ++done) {
        const Life next = LiveAndDie(options, random);
        if (next.goldLoaded != last.goldLastSaved && next.goldLoaded != last.goldLastSaved + 1) {
            throw std::runtime_error(fmt::format("kill {} lost a save: {} gold was saved, and {} was loaded", done,
                                                 last.goldLastSaved, next.goldLoaded));
        }
        if (const int aside = CountWrittenAside(options.dataFolder); aside > 1) {
            throw std::runtime_error(fmt::format("after kill {}, {} files written aside were left", done, aside));
        }
        last = next;
    }
    fmt::print("{} kills, no save lost\n", kills);
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 1000;
    const auto takeKills = [&kills](const std::string& text) {
        kills = base::TryParse<int>(text).value_or(0);
        if (kills < 1) throw platform::UsageError("--kills takes a whole number from 1 up");
    };
    return platform::RunProgram({"save_killer",
                                 "Kills Strumwell while it saves, and checks that no finished save is lost.",
                                 {{"--kills", "N", "1000 by default", takeKills}},
                                 [&kills](const platform::GameOptions& options) { KillRepeatedly(options, kills); }},
                                argc, argv);
}
