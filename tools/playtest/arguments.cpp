/*
 * Splits a command line into words and checks each as it is taken. The typed readers all go
 * through Word, which moves `_rest` past what it returns, so the order of calls is the order of
 * the words.
 */
#include "playtest/arguments.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "playtest/driver.h"

namespace playtest {

// Only a view is kept: the line must outlive this object and the words taken from it.
Arguments::Arguments(std::string_view line) : _rest(base::Trim(line)) {}

std::string_view Arguments::Word() {
    if (IsEmpty()) throw CommandError("a word is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    // Trimmed again so that `_rest` never begins with a blank. Word relies on this to find a word
    // that is not empty, and IsEmpty to tell that nothing is left.
    _rest = base::Trim(_rest.substr(word.size()));
    return word;
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw CommandError("a word is missing");
    return std::string(std::exchange(_rest, {}));
}

int Arguments::Count() {
    const std::string_view word = Word();
    const auto count = base::TryParse<int>(word);
    if (!count || *count < 0) throw CommandError(fmt::format("{} is not a whole number from 0 up", word));
    return *count;
}

double Arguments::Number() {
    const std::string_view word = Word();
    const auto number = base::TryParse<double>(word);
    // Infinities and NaN are refused even if they parse.
    if (!number || !std::isfinite(*number)) throw CommandError(fmt::format("{} is not a number", word));
    return *number;
}

base::Vec2 Arguments::Position() {
    const double x = Number();
    return {x, Number()};
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string_view word = Word();
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end()) throw CommandError(fmt::format("{} is not one of {}", word, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

}  // namespace playtest
