// Where the exceptions of hooks, routines and callbacks end up, so that one failure does not stop the frame.
#pragma once

#include <exception>

#include "base/signal.h"

namespace engine {

// Reach it as Global<Errors>().
struct Errors {
    base::Signal<const std::exception&> raised;
};

// Writes the error to the console and raises Errors::raised.
void ReportError(const std::exception& error);

template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

}  // namespace engine
