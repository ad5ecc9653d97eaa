// The version of a stored record. Where a version may be missing it is a std::optional, which sorts before any version.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/record.h"
#include "base/time/date_time.h"

namespace Ninebark::Utility::Versioning {

class ProtocolVersion {
public:
    ProtocolVersion() = default;
    ProtocolVersion(std::uint16_t major, std::uint16_t minor) : _majorVersion(major), _minorVersion(minor) {}
    ProtocolVersion(std::optional<base::DateTime> group, std::optional<std::uint16_t> major,
                    std::optional<std::uint16_t> minor);

    std::optional<base::DateTime> GroupVersion() const;
    void SetGroupVersion(std::optional<base::DateTime> group) { _groupVersion = group.value_or(base::DateTime()); }
    std::uint16_t MajorVersion() const { return _majorVersion; }
    void SetMajorVersion(std::optional<std::uint16_t> major) { _majorVersion = major.value_or(0); }
    std::uint16_t MinorVersion() const { return _minorVersion; }
    void SetMinorVersion(std::optional<std::uint16_t> minor) { _minorVersion = minor.value_or(0); }
    std::uint16_t ImpliedMinorVersion() const { return _minorVersion; }

    // The group date counts for the order but not for equality.
    bool Equals(const ProtocolVersion& other) const;
    std::weak_ordering CompareTo(const ProtocolVersion& other) const;
    bool operator==(const ProtocolVersion& other) const { return Equals(other); }
    std::weak_ordering operator<=>(const ProtocolVersion& other) const { return CompareTo(other); }
    std::int32_t GetHashCode() const;

    // "00.01"
    std::string ToString() const;

    // The group date is not stored.
    RECORD(_majorVersion, _minorVersion)

private:
    base::DateTime _groupVersion;
    std::uint16_t _majorVersion = 0;
    std::uint16_t _minorVersion = 0;
};

// One step of every hash in this folder, in wrapping arithmetic.
std::int32_t CombineHashes(std::int32_t soFar, std::int32_t next);

// A record that carries its version.
class IProtocolVersion {
public:
    virtual std::optional<ProtocolVersion> CurrentVersion() const = 0;

protected:
    ~IProtocolVersion() = default;
};

}  // namespace Ninebark::Utility::Versioning

namespace SW {
using Ninebark::Utility::Versioning::ProtocolVersion;
}
