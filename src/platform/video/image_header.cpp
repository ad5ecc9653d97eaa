/*
 * Finds the longer side of a PNG or JPEG by reading a few header bytes, without decoding. Reads
 * past the end give zero instead of failing, and the walk through a JPEG's segments relies on that
 * to stop.
 */
#include "platform/video/image_header.h"

#include <algorithm>

namespace platform {
namespace {

// The start is clamped because substr throws beyond the end. Bytes cut off are left out of the
// number; the bytes 02 80 give 640.
std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) number = number << 8U | byte;
    return number;
}

// The size is in the first "start of frame" segment: any marker of 0xFFC0 to 0xFFCF but the three for tables.
std::optional<std::uint32_t> LongestJpegSide(std::string_view bytes) {
    // A segment is 0xFF, its marker and a length that counts its own two bytes. With length 16,
    // the segment at 2 is followed by one at 20.
    for (std::size_t at = 2; BigEndianAt(bytes, at, 1) == 0xFF; at += 2 + BigEndianAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndianAt(bytes, at + 1, 1);
        const bool hasLength = marker >= 0xC0 && marker < 0xFF && (marker < 0xD0 || marker > 0xD9);
        if (!hasLength) break;
        if (marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // After the length comes one byte of precision, then the height and the width.
            return std::max(BigEndianAt(bytes, at + 5, 2), BigEndianAt(bytes, at + 7, 2));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> LongestClaimedSide(std::string_view bytes) {
    constexpr std::size_t kPngWidthAt = 16, kPngHeightAt = 20;
    // IHDR must be the first chunk: 8 bytes of signature and 4 of length put its name at 12.
    if (bytes.starts_with("\x89PNG") && bytes.find("IHDR") == kPngWidthAt - 4) {
        return std::max(BigEndianAt(bytes, kPngWidthAt, 4), BigEndianAt(bytes, kPngHeightAt, 4));
    }
    return bytes.starts_with("\xFF\xD8") ? LongestJpegSide(bytes) : std::nullopt;
}

}  // namespace platform
