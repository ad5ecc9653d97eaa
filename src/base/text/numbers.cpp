#include "base/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "base/text/strings.h"

namespace base {
namespace {

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

template <class T>
bool ParseReal(std::string_view text, T& value) {
    const auto fraction = std::min(text.find('.'), text.size());
    return ParseWhole(Replace(text.substr(0, fraction), ",", "").append(text.substr(fraction)), value) &&
           std::isfinite(value);
}

struct NumberPicture {
    std::string_view prefix, suffix;
    std::size_t minWhole = 1, minFraction = 0, maxFraction = 0;
    bool grouped = false;
};

NumberPicture ReadCustomPicture(std::string_view format) {
    const auto first = format.find_first_of("0#.");
    if (first == std::string_view::npos) throw FormatError(fmt::format("Unknown number format \"{}\"", format));
    const auto end = std::min(format.find_first_not_of("0#.,", first), format.size());
    const auto digits = format.substr(first, end - first);
    const auto whole = digits.substr(0, digits.find('.'));
    const auto fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    const auto padded = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.prefix = format.substr(0, first),
            .suffix = format.substr(end),
            .minWhole = padded.size() - static_cast<std::size_t>(std::ranges::count(padded, ',')),
            .minFraction = fraction.rfind('0') + 1,
            .maxFraction = fraction.size(),
            .grouped = whole.find(',') != std::string_view::npos};
}

NumberPicture ReadPicture(std::string_view format) {
    constexpr std::size_t kDefaultDecimals = 2;
    const auto precision = TryParse<std::uint8_t>(format.substr(1));
    if (format.size() > 1 && !precision) return ReadCustomPicture(format);
    const std::size_t decimals = precision ? *precision : kDefaultDecimals;
    const auto letter = ToUpper(format.substr(0, 1));
    if (letter == "D") return {.minWhole = std::max<std::size_t>(1, precision.value_or(1))};
    if (letter == "F" || letter == "N") {
        return {.minFraction = decimals, .maxFraction = decimals, .grouped = letter == "N"};
    }
    return ReadCustomPicture(format);
}

void IncrementDigits(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

// `plain` is a decimal number without an exponent. Rounding its digits makes 2.675 round as it reads.
std::string ApplyPicture(std::string_view plain, const NumberPicture& picture) {
    const bool negative = plain.starts_with('-');
    const auto parts = Split(plain.substr(negative ? 1 : 0), '.');
    std::string fraction = parts.size() > 1 ? parts[1] : "";
    fraction.resize(picture.maxFraction + 1, '0');
    std::string digits = parts[0] + fraction.substr(0, picture.maxFraction);
    if (fraction.back() >= '5') IncrementDigits(digits);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    std::string whole = digits.substr(0, digits.size() - picture.maxFraction);
    fraction = digits.substr(whole.size());
    fraction.resize(std::max(fraction.find_last_not_of('0') + 1, picture.minFraction));
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, picture.minWhole - std::min(picture.minWhole, whole.size()), '0');
    for (auto at = std::ssize(whole) - 3; picture.grouped && at > 0; at -= 3) whole.insert(whole.begin() + at, ',');
    return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", picture.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, picture.suffix);
}

template <class T>
std::string FormatInteger(T value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    if (format[0] == 'X' || format[0] == 'x') {
        const auto hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value),
                                     TryParse<std::uint8_t>(format.substr(1)).value_or(1));
        return format[0] == 'X' ? ToUpper(hex) : hex;
    }
    return ApplyPicture(std::to_string(value), ReadPicture(format));
}

template <class T>
std::string FormatReal(T value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (format.empty()) return fmt::format("{}", value);
    constexpr std::size_t kLongestPlainDouble = 400;
    char plain[kLongestPlainDouble];
    const auto written = std::to_chars(std::begin(plain), std::end(plain), value, std::chars_format::fixed);
    return ApplyPicture({plain, written.ptr}, ReadPicture(format));
}

}  // namespace

namespace detail {

bool ParseInto(std::string_view text, bool& value) {
    value = EqualsIgnoringCase(Trim(text), "true");
    return value || EqualsIgnoringCase(Trim(text), "false");
}

bool ParseInto(std::string_view text, std::int64_t& value) {
    return ParseWhole(text, value);
}

bool ParseInto(std::string_view text, std::uint64_t& value) {
    return ParseWhole(text, value);
}

bool ParseInto(std::string_view text, float& value) {
    return ParseReal(text, value);
}

bool ParseInto(std::string_view text, double& value) {
    return ParseReal(text, value);
}

void ThrowUnparsable(std::string_view text) {
    throw FormatError(fmt::format("\"{}\" is malformed or out of range", text));
}

}  // namespace detail

std::string FormatNumber(std::int64_t value, std::string_view format) {
    return FormatInteger(value, format);
}

std::string FormatNumber(std::uint64_t value, std::string_view format) {
    return FormatInteger(value, format);
}

std::string FormatNumber(float value, std::string_view format) {
    return FormatReal(value, format);
}

std::string FormatNumber(double value, std::string_view format) {
    return FormatReal(value, format);
}

}  // namespace base
