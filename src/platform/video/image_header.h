// What a picture's header claims, to be known before any memory is spent on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// In pixels. Nothing unless the bytes begin as a PNG or a JPEG.
std::optional<std::uint32_t> LongestClaimedSide(std::string_view bytes);

}  // namespace platform
