/*
 * Spells log values as text and stores them in UString's fixed buffer. Spell yields the text of
 * one value, ExpandFormat splits a format into pieces, and Set is where bytes enter the buffer.
 * Append and AppendFormat warn of described values and let Set throw when room runs out; the Cut
 * forms trim each piece first, so that it fits.
 */
#include "frame/logging/ustring.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "frame/logging/common_debug.h"

namespace SW {
namespace {

// Large enough for any number but a denormal one, so that writing numbers allocates nothing.
using Digits = fmt::memory_buffer;

// The digits come from arithmetic in the value's own precision, so 0.1f gives "0.1".
template <std::floating_point T>
void WriteFractional(T value, Digits& digits) {
    const auto out = std::back_inserter(digits);
    if (std::isnan(value)) return digits.append(std::string_view("NaN"));
    // Negative zero is not below 0, so it gets no sign and reads "0.0".
    if (value < 0) digits.push_back('-');
    if (std::isinf(value)) return digits.append(std::string_view("Infinity"));

    T whole = 0;
    T fraction = std::modf(std::abs(value), &whole);
    fmt::format_to(out, "{:.0f}.", whole);
    // Runs at least once, which gives 1.0 its "0" after the point. For 2.5 the fraction 0.5 times
    // 10 is 5, so '5' is added, nothing remains and the loop ends.
    do {
        fraction = std::modf(fraction * 10, &whole);
        digits.push_back(static_cast<char>('0' + static_cast<int>(whole)));
    } while (fraction != 0);
}

// The text lies in the value or in `digits`.
std::string_view Spell(const LogValue& argument, Digits& digits) {
    // Texts are returned as views without a copy, so both the argument and `digits` must outlive
    // the result.
    return std::visit(
        [&digits]<class T>(const T& value) -> std::string_view {
            if constexpr (std::is_null_pointer_v<T>) {
                return "null";
            } else if constexpr (std::same_as<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::same_as<T, std::string_view>) {
                return value;
            } else if constexpr (std::same_as<T, LogValue::Described>) {
                return value.text;
            } else if constexpr (std::floating_point<T>) {
                WriteFractional(value, digits);
            } else {
                fmt::format_to(std::back_inserter(digits), "{}", value);
            }
            return {digits.data(), digits.size()};
        },
        argument.value);
}

// Hands `write` the literal pieces of the format and the arguments between them, in order.
void ExpandFormat(std::string_view format, std::span<const LogValue> args, auto write) {
    // With 7 as the argument, "a{0}b{x}" is handed on as "a", 7 and "b{x}". A brace that is
    // skipped stays in the literal, because literalStart does not move.
    std::size_t literalStart = 0;
    for (auto open = format.find('{'); open != std::string_view::npos; open = format.find('{', open + 1)) {
        const auto close = format.find_first_not_of("0123456789", open + 1);
        if (close == std::string_view::npos || format[close] != '}') continue;
        // For "{}" from_chars finds no digits and leaves this 0, so "{}" means the first argument
        // each time.
        std::size_t index = 0;
        const auto parsed = std::from_chars(&format[open + 1], &format[close], index);
        // A number too large to parse also leaves the index 0, so it needs its own test or it
        // would pick the first argument.
        if (parsed.ec == std::errc::result_out_of_range || index >= args.size()) continue;
        write(format.substr(literalStart, open - literalStart));
        write(args[index]);
        literalStart = close + 1;
    }
    write(format.substr(literalStart));
}

// In UTF-8 the bytes after a character's first have 10 as their top two bits.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void UString::Set(std::string_view text, int offset) {
    // Summed in 64 bits, so that a long text cannot overflow int before the check.
    const std::int64_t end = offset + static_cast<std::int64_t>(text.size());
    if (offset < 0 || end > Capacity())
        throw std::out_of_range(fmt::format("Out of capacity. {} > {}", end, Capacity()));
    // move allows overlap, as when a builder is given its own View().
    std::char_traits<char>::move(_buffer.data() + offset, text.data(), text.size());
    // Overwriting inside the text keeps the length; writing past the end leaves NULs in the gap.
    _length = std::max(_length, static_cast<int>(end));
}

void UString::Clear() {
    // Bytes past the length are NUL already, so clearing this much restores the whole buffer.
    std::fill_n(_buffer.begin(), _length, '\0');
    _length = 0;
}

UString& UString::Append(const LogValue& value) {
    WarnOfDescribedValues({&value, 1});
    Digits digits;
    Set(Spell(value, digits), _length);
    return *this;
}

UString& UString::AppendFormat(std::string_view format, std::span<const LogValue> args) {
    WarnOfDescribedValues(args);
    // The text is put together first, so one that does not fit leaves the builder unchanged
    // instead of half written.
    Digits whole;
    ExpandFormat(format, args, [&whole](const LogValue& piece) {
        Digits digits;
        whole.append(Spell(piece, digits));
    });
    Set({whole.data(), whole.size()}, _length);
    return *this;
}

void UString::AppendCut(const LogValue& value) {
    Digits digits;
    const std::string_view text = Spell(value, digits);
    // The size then backs up to a character's start: with 2 bytes left, a 3-byte character goes
    // from 2 to 1 to 0 and is left out whole.
    auto size = std::min(text.size(), static_cast<std::size_t>(Capacity() - _length));
    while (size > 0 && size < text.size() && ContinuesCharacter(text[size])) --size;
    Set(text.substr(0, size), _length);
}

void UString::AppendFormatCut(std::string_view format, std::span<const LogValue> args) {
    ExpandFormat(format, args, [this](const LogValue& piece) { AppendCut(piece); });
}

int UString::Count(const LogValue& value) {
    WarnOfDescribedValues({&value, 1});
    Digits digits;
    return static_cast<int>(Spell(value, digits).size());
}

void UString::WarnOfDescribedValues(std::span<const LogValue> values) {
    for (const LogValue& argument : values) {
        if (!std::holds_alternative<LogValue::Described>(argument.value)) continue;
        // This message is a plain text, so logging it does not lead back to another warning.
        CommonDebug::LogWarning("UString에는 기본형 객체만 넣어주시기 바랍니다. 작동은 하지만 GC가 생길 것입니다.");
    }
}

bool UStringStreamExtensions::Write(std::FILE& stream, const UString& text, int offset, int end) {
    // An end of -1 converts to the largest size and takes everything. On "hello", offset 1 and end
    // 3 give "el"; an offset beyond the part throws std::out_of_range.
    const std::string_view part = text.View().substr(0, static_cast<std::size_t>(end)).substr(offset);
    return std::fwrite(part.data(), 1, part.size(), &stream) == part.size();
}

}  // namespace SW
