#include "base/text/format.h"

#include <algorithm>
#include <cstdlib>

#include "base/text/utf8.h"

namespace base {
namespace {

[[noreturn]] void ThrowBadPattern(std::string_view pattern) {
    throw FormatError("Bad format item in \"" + std::string(pattern) + '"');
}

// Cuts `text` at the first `separator` and returns what followed it.
std::string_view CutAt(std::string_view& text, char separator) {
    const auto at = text.find(separator);
    const auto rest = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

std::optional<std::string> WriteItem(std::string_view item, std::span<const FormatItem> items) {
    const auto format = CutAt(item, ':');
    const auto widthText = CutAt(item, ',');
    const auto index = TryParse<std::size_t>(item);
    const auto width = TryParse<std::int16_t>(widthText.empty() ? "0" : widthText);
    if (!index || *index >= items.size() || !width) return std::nullopt;

    std::string text = items[*index].ToString(format);
    if (*width == 0) return text;
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(CountCodePoints(text))), ' ');
    return *width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatItems(std::string_view pattern, std::span<const FormatItem> items) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (pattern.substr(at + 1).starts_with(c)) {
            text += pattern[++at];
        } else {
            const auto close = pattern.find('}', at);
            if (c == '}' || close == std::string_view::npos) ThrowBadPattern(pattern);
            const auto item = WriteItem(pattern.substr(at + 1, close - at - 1), items);
            if (!item) ThrowBadPattern(pattern);
            text += *item;
            at = close;
        }
    }
    return text;
}

}  // namespace base
