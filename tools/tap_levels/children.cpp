/*
 * Start spawns the program with its output sent to two numbered files, and first blocks in WaitOne
 * while the limit is reached. WaitOne reaps whichever child ends next and reads its files into the
 * slot of that child's number. _started and _printed grow together, so an index means the same
 * child in both, while _running holds those not yet reaped. A result therefore appears only during
 * a later Start or a WaitAll.
 */
#include "tap_levels/children.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/files.h"

extern char** environ;

namespace tap_levels {
namespace {

std::filesystem::path OutFile(const std::filesystem::path& folder, std::size_t child) {
    return folder / fmt::format("child{}.out", child);
}

std::filesystem::path ErrFile(const std::filesystem::path& folder, std::size_t child) {
    return folder / fmt::format("child{}.err", child);
}

}  // namespace

// At least 1 job: with 0, Start would wait for a child before one had been started, and waitpid
// would fail.
Children::Children(std::filesystem::path program, int jobs, std::filesystem::path folder)
    : _program(std::move(program)), _jobs(std::max(jobs, 1)), _folder(std::move(folder)) {}

Children::~Children() {
    for (const pid_t child : _running) waitpid(child, nullptr, 0);
}

std::size_t Children::Start(const std::vector<std::string>& arguments) {
    while (std::ssize(_running) >= _jobs) WaitOne();
    const std::size_t number = _started.size();
    const std::string out = OutFile(_folder, number);
    const std::string err = ErrFile(_folder, number);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> line{_program.string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `line`, which must stay unchanged until the spawn is
    // done.
    for (std::string& word : line) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawn(&child, _program.c_str(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawn returns its error instead of leaving it in errno. Nothing is recorded yet, so
    // the next Start takes the same number.
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start " + _program.string());
    _running.push_back(child);
    _started.push_back(child);
    _printed.emplace_back();
    return number;
}

void Children::WaitAll() {
    while (!_running.empty()) WaitOne();
}

void Children::WaitOne() {
    int status = 0;
    pid_t ended = -1;
    do {
        ended = waitpid(-1, &status, 0);
    } while (ended < 0 && errno == EINTR);
    if (ended < 0) throw std::system_error(errno, std::generic_category(), "cannot wait for a child");
    const auto running = std::ranges::find(_running, ended);
    // waitpid(-1) can also reap a child that this object did not start. That frees no slot, and
    // the caller's loop waits again.
    if (running == _running.end()) return;
    _running.erase(running);
    const auto number = static_cast<std::size_t>(std::ranges::find(_started, ended) - _started.begin());
    _printed[number] =
        Printed{WIFEXITED(status) ? WEXITSTATUS(status) : -1, base::ReadFile(OutFile(_folder, number)).value_or(""),
                base::ReadFile(ErrFile(_folder, number)).value_or("")};
}

}  // namespace tap_levels
