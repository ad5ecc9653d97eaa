/*
 * Writes to the console first, then raises the matching signal if an Errors global exists; none is
 * created, so reporting works without a World too.
 */
#include "engine/core/errors.h"

#include <string>

#include "base/console.h"
#include "engine/core/globals.h"

namespace engine {

void ReportError(const std::exception& error) {
    base::console::Error(std::string("Exception: ") + error.what());
    if (const Errors* errors = FindGlobal<Errors>()) errors->raised(error);
}

void ReportWarning(std::string_view line) {
    base::console::Warning(line);
    if (const Errors* errors = FindGlobal<Errors>()) errors->warned(line);
}

}  // namespace engine
