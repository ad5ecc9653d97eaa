/*
 * Checks, repairs and converts UTF-8 through the utf8cpp library. Decoding and counting repair
 * their input first, so malformed bytes cannot stop them, while ToUtf8 hands its code points over
 * as they are, and the library throws at one that is not valid, such as a surrogate.
 */
#include "base/text/utf8.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace base {

bool IsValidUtf8(std::string_view bytes) {
    return utf8::is_valid(bytes.begin(), bytes.end());
}

std::string RepairUtf8(std::string_view bytes) {
    // The library throws at a sequence that the end cuts short; one more character makes that an ordinary fault.
    const std::string padded = std::string(bytes) + ' ';
    std::string repaired;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(repaired));
    // The added space is a whole character, so it is still the last byte after any replacement
    // before it.
    repaired.pop_back();
    return repaired;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    // The result still views the caller's bytes.
    return utf8::starts_with_bom(text.begin(), text.end()) ? text.substr(std::size(utf8::bom)) : text;
}

std::u32string ToCodePoints(std::string_view text) {
    const std::string valid = RepairUtf8(text);
    std::u32string codePoints;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

std::size_t CountCodePoints(std::string_view text) {
    return ToCodePoints(text).size();
}

}  // namespace base
