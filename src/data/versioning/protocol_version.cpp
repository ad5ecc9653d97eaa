/*
 * Stores, compares, hashes and prints a version whose parts may be missing. The setters replace a
 * missing part with a default, so the comparisons and the hash work on plain values.
 */
#include "data/versioning/protocol_version.h"

#include <tuple>

#include "base/text/format.h"

namespace Ninebark::Utility::Versioning {

std::int32_t CombineHashes(std::int32_t soFar, std::int32_t next) {
    constexpr std::uint32_t kFactor = 397;
    // The product is taken unsigned because signed overflow is undefined. The order of the
    // arguments matters: version 1.2 without a group date goes from 0 to 1, then to 2 ^ 397, which
    // is 399.
    return next ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(soFar) * kFactor);
}

ProtocolVersion::ProtocolVersion(std::optional<base::DateTime> group, std::optional<std::uint16_t> major,
                                 std::optional<std::uint16_t> minor) {
    SetGroupVersion(group);
    SetMajorVersion(major);
    SetMinorVersion(minor);
}

std::optional<base::DateTime> ProtocolVersion::GroupVersion() const {
    // The minimum date stands for no group, so a group set to exactly that date also reads back as
    // missing.
    if (_groupVersion == base::DateTime::MinValue()) return std::nullopt;
    return _groupVersion;
}

bool ProtocolVersion::Equals(const ProtocolVersion& other) const {
    return _majorVersion == other._majorVersion && _minorVersion == other._minorVersion;
}

std::weak_ordering ProtocolVersion::CompareTo(const ProtocolVersion& other) const {
    // A later part counts only when the earlier ones tie, so a newer group date outranks any major
    // version.
    return std::tie(_groupVersion, _majorVersion, _minorVersion) <=>
           std::tie(other._groupVersion, other._majorVersion, other._minorVersion);
}

std::int32_t ProtocolVersion::GetHashCode() const {
    // 0 without a group date, which then adds nothing to the hash.
    const std::int64_t ticks = _groupVersion.Ticks();
    // Folds the upper 32 bits into the lower ones, so that both halves of the date affect the
    // hash.
    const auto groupHash = static_cast<std::int32_t>(ticks ^ (ticks >> 32));
    return CombineHashes(CombineHashes(groupHash, _majorVersion), _minorVersion);
}

std::string ProtocolVersion::ToString() const {
    return base::Format("{0:D2}.{1:D2}", _majorVersion, _minorVersion);
}

}  // namespace Ninebark::Utility::Versioning
