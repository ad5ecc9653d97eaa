/*
 * Writes and reads the small JSON text that holds an instrument's release time. Reading never
 * trusts the content: a missing file, broken JSON or an unusable value all give nothing.
 */
#include "frame/sound_ids/instrument_release.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace SW {

std::string ReleaseText(double releaseSeconds) {
    return fmt::format("{{\"releaseSeconds\": {:.3f}}}\n", releaseSeconds);
}

std::optional<double> ReadRelease(std::string_view text) {
    // With exceptions turned off, broken text yields a discarded value, which the object check
    // below turns away.
    const nlohmann::json release = nlohmann::json::parse(text, nullptr, false);
    if (!release.is_object()) return std::nullopt;
    const auto seconds = release.find("releaseSeconds");
    if (seconds == release.end() || !seconds->is_number() || !(seconds->get<double>() > 0)) return std::nullopt;
    return seconds->get<double>();
}

std::optional<double> ReadReleaseIn(const std::filesystem::path& folder) {
    std::ifstream in(folder / kReleaseFileName);
    if (!in) return std::nullopt;
    return ReadRelease(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace SW
