/*
 * Builds the version lists behind the declarations: an attribute hashes its versions as given and
 * then keeps them distinct and sorted, and a merge does the same tidying across several
 * attributes.
 */
#include "data/versioning/serializable_version.h"

#include <algorithm>

#include "base/text/format.h"
#include "frame/logging/common_debug.h"

namespace Ninebark::Utility::Versioning {
namespace {

std::vector<ProtocolVersion> DistinctAscending(const std::vector<ProtocolVersion>& versions) {
    std::vector<ProtocolVersion> distinct;
    for (const ProtocolVersion& version : versions) {
        // Equality ignores the group date, so of two versions that differ only in it the first one
        // stays. Equal versions could end up apart after the sort, which is why duplicates are
        // removed before it by a full search.
        if (std::ranges::find(distinct, version) == distinct.end()) distinct.push_back(version);
    }
    std::ranges::sort(distinct);
    return distinct;
}

}  // namespace

ProtocolVersionBaseAttribute::ProtocolVersionBaseAttribute(
    const std::optional<std::vector<ProtocolVersion>>& versions) {
    if (!versions) {
        SW::CommonDebug::Log("versions is empty!!");
        return;
    }
    // Taken from the list as given, so order and duplicates affect the hash although they do not
    // show in Versions().
    _hash = ComputeHashCode(*versions);
    _versions = DistinctAscending(*versions);
}

std::int32_t ProtocolVersionBaseAttribute::ComputeHashCode(const std::vector<ProtocolVersion>& versions) {
    std::int32_t hash = 0;
    for (const ProtocolVersion& version : versions) hash = CombineHashes(hash, version.GetHashCode());
    return hash;
}

std::int32_t SerializableVersionAttribute::GetHashCode() const {
    // One more step with 0 multiplies the base hash by 397: version 0.1 hashes to 1 in the base
    // and to 397 here. Description does not enter.
    return CombineHashes(ProtocolVersionBaseAttribute::GetHashCode(), 0);
}

std::string SerializableVersionAttribute::ToString() const {
    std::string text;
    for (const ProtocolVersion& version : Versions()) {
        if (!text.empty()) text += ',';
        text += base::Format("{0}.{1}-{2}", version.MajorVersion(), version.MinorVersion(), Description);
    }
    return text.empty() ? "Null" : text;
}

std::vector<ProtocolVersion> VersioningExtension::MergeVersions(
    const std::vector<SerializableVersionAttribute>& declarations) {
    std::vector<ProtocolVersion> all;
    for (const auto& declaration : declarations) {
        all.insert(all.end(), declaration.Versions().begin(), declaration.Versions().end());
    }
    return DistinctAscending(all);
}

}  // namespace Ninebark::Utility::Versioning
