/*
 * Collects the messages of exceptions the engine reports, and turns those left at destruction into
 * test failures.
 */
#include "support/error_watch.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/core/globals.h"

namespace support {

ErrorWatch::~ErrorWatch() {
    for (const std::string& error : _errors) ADD_FAILURE() << "The engine caught an exception: " << error;
}

void ErrorWatch::Attach() {
    // Only the text is kept, as the exception ends with the call.
    engine::Global<engine::Errors>().raised.Add(
        [this](const std::exception& error) { _errors.emplace_back(error.what()); });
}

}  // namespace support
