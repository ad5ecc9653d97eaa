// Fails the test for every exception that the engine swallowed and the test did not take.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace support {

class ErrorWatch {
public:
    ErrorWatch() = default;
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch();

    // Listens to the current World, which must end before the watch does.
    void Attach();
    std::vector<std::string> Take() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
};

}  // namespace support
