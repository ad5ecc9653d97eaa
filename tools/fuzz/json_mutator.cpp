/*
 * Parses a JSON text, replaces one value anywhere in its tree with one from a fixed list and
 * writes the tree out again. The seed decides both picks, so a text and seed can be replayed.
 */
#include "fuzz/json_mutator.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "base/random.h"

namespace fuzz {
namespace {

// The limits of the number types, of packed times and of dates, and values of the wrong kind.
constexpr std::string_view kAwkwardValues = R"([
    0, 1, 2, 3, 4, 5, 16, 100, -1, -240, 65536, 1000000000, 2147483647, -2147483648, 2147483648,
    9223372036854775807, -9223372036854775808, 18446744073709551615, 3155378975999999999, 7767064994427387903,
    -6067993060854775809, 0.5, 1e39, -1e308, true, null, [], [null], {}, "", "7", "{0} {", "<b><size=9999>", "\u0000",
    "0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.9999999-14:00", "9999-12-31T23:59:59"])";

// The vector is its own queue: [1, {"a": 2}] gives the root, 1, the object and 2. The pointers
// hold only until the tree is changed.
std::vector<nlohmann::json*> AllValuesOf(nlohmann::json& root) {
    std::vector<nlohmann::json*> values{&root};
    // An index, because push_back may move the vector's storage.
    for (std::size_t next = 0; next < values.size(); ++next) {
        if (!values[next]->is_structured()) continue;
        for (nlohmann::json& child : *values[next]) values.push_back(&child);
    }
    return values;
}

}  // namespace

std::optional<std::string> WithAwkwardValue(std::string_view text, unsigned seed) {
    auto root = nlohmann::json::parse(text, nullptr, false);
    // A failed parse gives a discarded value, so this turns away broken text as well as a lone
    // value such as 7.
    if (!root.is_structured()) return std::nullopt;
    base::Random random;
    random.Seed(seed);
    const auto awkward = nlohmann::json::parse(kAwkwardValues);
    *random.Pick(AllValuesOf(root)) = random.Pick(awkward);
    return root.dump();
}

}  // namespace fuzz
