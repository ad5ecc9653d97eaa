/*
 * Builds the tree of a content server from a source folder. Each package's folder is zipped,
 * hashed and encrypted, and its name, hash and size are gathered on the way. The size record and
 * the manifest can therefore be written only after the loop over the packages. Tables are copied
 * beside them as they are, without encryption.
 */
#include "pack_packages/server_layout.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "base/files.h"
#include "base/json/json.h"
#include "base/text/strings.h"
#include "engine/application.h"
#include "frame/archive/package_manifest.h"
#include "frame/archive/zip_archive.h"
#include "frame/encoding/encryption_utility.h"
#include "frame/packages/asset_package_info.h"

namespace pack_packages {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    auto bytes = base::ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

std::string ZipFolder(const fs::path& folder, const std::string& assetPrefix) {
    std::vector<SW::ArchiveEntry> assets;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        assets.push_back({base::ToLower(assetPrefix + file.path().lexically_relative(folder).string()), Read(file)});
    }
    if (assets.empty()) throw std::runtime_error(folder.string() + " holds no assets");
    // A directory is listed in no particular order. Without the sort, the same assets could give
    // another zip and so another hash.
    std::ranges::sort(assets, {}, &SW::ArchiveEntry::name);
    return SW::Zip(assets);
}

// The first 128 bits of the SHA-256.
std::string HashText(const std::string& bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // 16 bytes at two digits each make 32 characters; the padding keeps a byte of 10 as "0a".
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

}  // namespace

void Pack(const fs::path& source, const fs::path& server, const platform::Settings& settings) {
    const fs::path output = server / "Global" / engine::application::kPlatformName;
    // Returns the size after encryption, that of the file as it is served.
    const auto publish = [&](std::string_view name, const std::string& plain) {
        const std::string bytes = EncryptionUtility::Encrypt(plain, settings.fileKey).value();
        base::ReplaceFile(output / name, bytes);
        return std::ssize(bytes);
    };

    auto manifest = base::FromJson<SW::PackageManifest>(Read(source / "packages.json"));
    SW::BundleFileInfo sizes;
    // Bound by reference: the new name, hash and dependencies go into the manifest that is written
    // at the end.
    for (auto& [name, hash, dependencies] : manifest.packages) {
        // Checked before the name becomes part of a path to read from and to write to.
        if (!base::IsSafeRelativeName(name)) throw std::runtime_error("\"" + name + "\" is no package name");
        // The folder is looked up by the name as packages.json spells it, before lower-casing,
        // which matters where file names are case-sensitive.
        const std::string zip = ZipFolder(source / name, settings.packageAssetPrefix);
        name = base::ToLower(name);
        // The hash is of the zip before encryption, unlike the recorded size.
        hash = HashText(zip);
        for (std::string& dependency : dependencies) dependency = base::ToLower(dependency);
        sizes._bundleFileinfoList.push_back({name, publish(name, zip)});
    }
    for (const auto& file : fs::directory_iterator(source)) {
        if (file.path().extension() == ".csv") base::ReplaceFile(output / file.path().filename(), Read(file));
    }
    publish(SW::AssetPackageInfo::kSizeFileName, base::ToJson(sizes, base::JsonStyle::Indented));
    // Written last, so that a failure before this point leaves an earlier manifest in place.
    publish(
        engine::application::kPlatformName,
        SW::Zip({{std::string(SW::PackageManifest::kAssetName), base::ToJson(manifest, base::JsonStyle::Indented)}}));
}

}  // namespace pack_packages
