// Runs copies of a program side by side, each in a process of its own, and keeps what each prints.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tap_levels {

struct Printed {
    // The exit status, or -1 when the child did not exit by itself.
    int status = 0;
    std::string out;
    std::string err;
};

class Children {
public:
    // Keeps at most `jobs` running; what they print is kept in files in `folder` until they end.
    Children(std::filesystem::path program, int jobs, std::filesystem::path folder);
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;
    // Waits for the rest.
    ~Children();

    // Starts the program with `arguments`, once fewer than `jobs` run. Gives the child's number, from 0.
    std::size_t Start(const std::vector<std::string>& arguments);
    // What child `child` printed, once it has ended.
    const std::optional<Printed>& Ended(std::size_t child) const { return _printed.at(child); }
    // Waits for every child to end.
    void WaitAll();

private:
    void WaitOne();

    std::filesystem::path _program;
    int _jobs;
    std::filesystem::path _folder;
    std::vector<pid_t> _running;
    std::vector<pid_t> _started;
    std::vector<std::optional<Printed>> _printed;
};

}  // namespace tap_levels
