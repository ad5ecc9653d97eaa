// A text builder of fixed capacity that writes numbers and placeholders without allocating.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "frame/logging/log_value.h"
#include "frame/logging/struct_array.h"

namespace SW {

// Lengths and offsets count UTF-8 bytes. A write that does not fit throws std::out_of_range and changes nothing.
class UString {
public:
    static constexpr char newLine = '\n';

    explicit UString(int capacity) : _buffer(static_cast<std::size_t>(capacity), '\0') {}
    UString(std::string_view source, int capacity) : UString(capacity) { Set(source, 0); }

    int Length() const { return _length; }
    int Capacity() const { return static_cast<int>(_buffer.size()); }
    std::string_view View() const { return {_buffer.data(), static_cast<std::size_t>(_length)}; }
    std::string ToString() const { return std::string(View()); }
    // The whole buffer; it is NUL from Length() on.
    const std::string& UnsafeText() const { return _buffer; }
    char operator[](int index) const { return _buffer.at(static_cast<std::size_t>(index)); }

    void Set(char character, int offset) { Set({&character, 1}, offset); }
    void Set(std::string_view text, int offset);
    void Clear();

    // Fractional numbers always show a point ("1.0"). A value that is neither a text nor a number logs a warning.
    UString& Append(const LogValue& value);
    UString& Append(std::same_as<UString> auto const& other) { return Append(other.View()); }
    UString& operator+(const LogValue& value) { return Append(value); }
    UString& AppendLine() { return Append(newLine); }
    // Fills in {0}, {1}, ... and {}. Everything else, format specifiers included, stays as it is.
    UString& AppendFormat(std::string_view format, std::span<const LogValue> args);
    template <std::convertible_to<LogValue>... Args>
    UString& AppendFormat(std::string_view format, const Args&... args) {
        return AppendFormat(format, StructArray<LogValue>(args...).Values());
    }

    // For the loggers: as above, but they cut what does not fit, between characters, and neither throw nor warn.
    void AppendCut(const LogValue& value);
    void AppendFormatCut(std::string_view format, std::span<const LogValue> args);

    // How many bytes Append writes for the value.
    static int Count(const LogValue& value);
    static void WarnOfDescribedValues(std::span<const LogValue> values);

private:
    std::string _buffer;
    int _length = 0;
};

namespace UStringStreamExtensions {
// Writes the text from `offset` up to `end` (-1: its length). False when the stream fails.
bool Write(std::FILE& stream, const UString& text, int offset = 0, int end = -1);
}  // namespace UStringStreamExtensions

}  // namespace SW
