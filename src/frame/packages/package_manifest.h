// The content server's list of its packages.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "frame/packages/hash128.h"

namespace SW {

struct PackageManifest {
    // No hash for a package that is not listed.
    Hash128 HashOf(std::string_view bundleName) const {
        const auto found = hashes.find(bundleName);
        return found == hashes.end() ? Hash128{} : found->second;
    }

    std::map<std::string, Hash128, std::less<>> hashes;
};

}  // namespace SW
