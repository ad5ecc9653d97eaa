// The words of a command line, taken from the left. Each function throws CommandError for a missing or wrong word.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/maths.h"

namespace playtest {

class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    std::string_view Word();
    // All that is left, so that a file name may hold blanks.
    std::string Rest();
    // Not negative.
    int Count();
    double Number();
    base::Vec2 Position();
    // The place of the word among the choices.
    int Choice(std::initializer_list<std::string_view> choices);
    bool OnOrOff() { return Choice({"on", "off"}) == 0; }

private:
    std::string_view _rest;
};

}  // namespace playtest
