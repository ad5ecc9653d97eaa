// The content server's list of its packages. It travels as the one asset of a package of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "frame/archive/hash128.h"

namespace SW {

struct PackageManifest {
    static constexpr std::string_view kAssetName = "manifest.json";

    struct Package {
        // In lower case. A variant is the part after a '.': "ui.hd".
        std::string name;
        std::string hash;
        std::vector<std::string> dependencies;
        RECORD(name, hash, dependencies)
    };
    std::vector<Package> packages;
    RECORD(packages)

    // No hash, and no dependencies, for a package that is not listed.
    Hash128 HashOf(std::string_view bundleName) const;
    std::vector<std::string> DependenciesOf(std::string_view bundleName) const;
};

}  // namespace SW
