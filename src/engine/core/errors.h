// Where the exceptions of hooks, routines and callbacks end up, so that one failure does not stop the frame, and the
// engine's warnings that the game's log keeps too.
#pragma once

#include <exception>
#include <string_view>

#include "base/signal.h"

namespace engine {

// Reach it as Global<Errors>().
struct Errors {
    base::Signal<const std::exception&> raised;
    // Something refused that is no fault of the program, such as an address from outside that is not opened.
    base::Signal<std::string_view> warned;
};

// Writes the error to the console and raises Errors::raised.
void ReportError(const std::exception& error);
// Writes the warning to the console and raises Errors::warned.
void ReportWarning(std::string_view line);

template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

}  // namespace engine
