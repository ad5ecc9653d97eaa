// The text protocol of playtest: a command a line in, a line of JSON out. docs/playtest.md describes it.
#pragma once

#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace playtest {

// A command that fails gives a reply too, and changes nothing when its words were wrong.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace playtest
