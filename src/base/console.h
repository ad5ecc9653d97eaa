// The developer's console: lines on standard error. Safe from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace base::console {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

inline void Info(std::string_view line) {
    Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Level::Error, line);
}

// The console starts switched off, as a player has it.
void SetEnabled(bool enabled);
bool IsEnabled();

// Hears every line while it lives, whether the console is on or off. One at a time.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> onLine);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();
};

}  // namespace base::console
