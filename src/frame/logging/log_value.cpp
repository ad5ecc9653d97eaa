/*
 * Turns log arguments into text by wrapping each as an item for the base library's composite
 * formatter. LogValue::Text formats one item without a specifier, and FormatLogValues fills a
 * whole format.
 */
#include "frame/logging/log_value.h"

#include <type_traits>
#include <vector>

#include "base/text/format.h"

namespace SW {
namespace {

base::FormatItem FormatItemOf(const LogValue& argument) {
    return std::visit(
        []<class T>(const T& value) {
            // Null is spelled as nothing here, whereas UString writes "null" for it.
            if constexpr (std::is_null_pointer_v<T>) {
                return base::FormatItem("");
            } else if constexpr (std::same_as<T, LogValue::Described>) {
                return base::FormatItem(value.text);
            } else {
                return base::FormatItem(value);
            }
        },
        argument.value);
}

}  // namespace

std::string LogValue::Text() const {
    return FormatItemOf(*this).ToString({});
}

std::string FormatLogValues(std::string_view format, std::span<const LogValue> args) {
    std::vector<base::FormatItem> items;
    items.reserve(args.size());
    for (const LogValue& argument : args) items.push_back(FormatItemOf(argument));
    try {
        // Only the formatter's own error is caught; the unfilled format is then the result, so the
        // message still shows up.
        return base::FormatItems(format, items);
    } catch (const base::FormatError&) {
        return std::string(format);
    }
}

}  // namespace SW
