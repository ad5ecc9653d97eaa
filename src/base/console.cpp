/*
 * Sends each line to the listener, if there is one, and then to standard error if the console is
 * on, with one mutex keeping lines from different threads apart.
 */
#include "base/console.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace base::console {
namespace {

std::atomic<bool> consoleEnabled = false;
std::mutex consoleMutex;
std::function<void(Level, std::string_view)> consoleListener;

}  // namespace

void Write(Level level, std::string_view line) {
    // Held while the listener runs, so a listener must not call Write itself: the mutex is not
    // recursive.
    const std::scoped_lock lock(consoleMutex);
    if (consoleListener) consoleListener(level, line);
    if (!consoleEnabled) return;
    // Indexed by Level, so the order must match the enum.
    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

void SetEnabled(bool enabled) {
    consoleEnabled = enabled;
}

bool IsEnabled() {
    return consoleEnabled;
}

Listener::Listener(std::function<void(Level, std::string_view)> onLine) {
    const std::scoped_lock lock(consoleMutex);
    consoleListener = std::move(onLine);
}

Listener::~Listener() {
    const std::scoped_lock lock(consoleMutex);
    consoleListener = nullptr;
}

}  // namespace base::console
