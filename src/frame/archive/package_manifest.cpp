/*
 * Looks packages up by exact name, first match first, and answers an unlisted name with an empty
 * value.
 */
#include "frame/archive/package_manifest.h"

#include <algorithm>

namespace SW {

Hash128 PackageManifest::HashOf(std::string_view bundleName) const {
    const auto found = std::ranges::find(packages, bundleName, &Package::name);
    // A listed package with a malformed hash gives the invalid hash too, just as an unlisted one
    // does.
    return found == packages.end() ? Hash128{} : Hash128::Parse(found->hash);
}

std::vector<std::string> PackageManifest::DependenciesOf(std::string_view bundleName) const {
    const auto found = std::ranges::find(packages, bundleName, &Package::name);
    return found == packages.end() ? std::vector<std::string>() : found->dependencies;
}

}  // namespace SW
