// How long an instrument's note takes to die away once let go, kept beside its samples.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace SW {

// In each instrument's folder of samples.
inline constexpr std::string_view kReleaseFileName = "release.json";

// {"releaseSeconds": 0.41}: the seconds in which a let-go note falls platform::NoteEnd::kFallDb.
std::string ReleaseText(double releaseSeconds);
// Nothing for text that holds no release above 0.
std::optional<double> ReadRelease(std::string_view text);
// The release kept in `folder`, an instrument's folder of samples; nothing when it keeps none.
std::optional<double> ReadReleaseIn(const std::filesystem::path& folder);

}  // namespace SW
