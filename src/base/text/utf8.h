// UTF-8, the encoding of every std::string here. Malformed bytes read as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

bool IsValidUtf8(std::string_view bytes);
std::string RepairUtf8(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::size_t CountCodePoints(std::string_view text);

}  // namespace base
