// How a record type declares the versions it supports, and the look-ups over those declarations.
//
//     static std::vector<SerializableVersionAttribute> VersionDeclarations() { return {{0, 1, "first"}}; }
#pragma once

#include <stdexcept>
#include <vector>

#include "data/versioning/protocol_version.h"

namespace Ninebark::Utility::Versioning {

// The list is returned by reference, so it can be used only while its provider lives.
class IProtocolVersionProvider {
public:
    // Distinct and ascending.
    virtual const std::vector<ProtocolVersion>& Versions() const = 0;

protected:
    // Protected and not virtual, so an object cannot be deleted through this interface.
    ~IProtocolVersionProvider() = default;
};

// Holds a version list and its hash, both set once during construction. The other constructors
// wrap a single version in a list and delegate to the first, so the hashing and sorting happen in
// one place.
class ProtocolVersionBaseAttribute : public IProtocolVersionProvider {
public:
    explicit ProtocolVersionBaseAttribute(const std::optional<std::vector<ProtocolVersion>>& versions);
    explicit ProtocolVersionBaseAttribute(ProtocolVersion version)
        : ProtocolVersionBaseAttribute(std::vector{version}) {}
    ProtocolVersionBaseAttribute(std::uint16_t major, std::uint16_t minor)
        : ProtocolVersionBaseAttribute(ProtocolVersion(major, minor)) {}
    virtual ~ProtocolVersionBaseAttribute() = default;

    static std::int32_t ComputeHashCode(const std::vector<ProtocolVersion>& versions);

    const std::vector<ProtocolVersion>& Versions() const override { return _versions; }
    virtual std::int32_t GetHashCode() const { return _hash; }
    // Compares the stored hashes, not the overridable GetHashCode(), so a description plays no
    // part.
    bool Equals(const ProtocolVersionBaseAttribute& other) const { return _hash == other._hash; }

private:
    std::vector<ProtocolVersion> _versions;
    std::int32_t _hash = 0;
};

class SerializableVersionAttribute : public ProtocolVersionBaseAttribute {
public:
    // Not explicit, because the braces in a VersionDeclarations() list, such as {0, 1, "first"},
    // rely on implicit construction.
    SerializableVersionAttribute(std::uint16_t major, std::uint16_t minor, std::string description)
        : ProtocolVersionBaseAttribute(major, minor), Description(std::move(description)) {}

    std::string Description;

    std::int32_t GetHashCode() const override;
    // "0.1-description"
    std::string ToString() const;
};

namespace VersioningExtension {

// Distinct and ascending.
std::vector<ProtocolVersion> MergeVersions(const std::vector<SerializableVersionAttribute>& declarations);

template <class T>
std::vector<SerializableVersionAttribute> GetAttributes() {
    // Decided at compile time: a type without a static VersionDeclarations() gets an empty list
    // instead of a compile error. An inherited one is found too, so a derived record without its
    // own reports its base's versions.
    if constexpr (requires { T::VersionDeclarations(); }) {
        return T::VersionDeclarations();
    } else {
        return {};
    }
}

// Does not check that T is a record; GetSupportedProtocols adds that check.
template <class T>
std::vector<ProtocolVersion> GetProtocolVersions() {
    return MergeVersions(GetAttributes<T>());
}

// Throws for a type that is no record.
template <class T>
std::vector<ProtocolVersion> GetSupportedProtocols() {
    // An ordinary if, so a call for a type that is no record still compiles and fails only when it
    // runs.
    if (!base::Record<T>) throw std::logic_error("Need Serializable");
    return GetProtocolVersions<T>();
}

// Serves only to deduce T, and the value is not read. T is the static type, so a reference to a
// base gives the base's versions.
template <class T>
std::vector<ProtocolVersion> GetSupportedProtocols(const T& /*value*/) {
    return GetSupportedProtocols<T>();
}

}  // namespace VersioningExtension
}  // namespace Ninebark::Utility::Versioning
