/*
 * Finds packaged files by path without extension and keeps the loaded objects in a cache, by type
 * and then by path. Hidden paths read as missing both in the cache and on disk. Pinned entries,
 * which come from overrides, survive both ways of unloading.
 */
#include "engine/resources.h"

#include "base/files.h"

namespace engine {
namespace {

std::shared_ptr<TextResource> MakeTextResource(std::string_view path, std::string text) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    return std::make_shared<TextResource>(TextResource{std::string(path.substr(path.rfind('/') + 1)), std::move(text)});
}

}  // namespace

std::shared_ptr<TextResource> TextResource::LoadResource(std::string_view path) {
    const auto file = Global<Resources>().FindFile(path, {".txt", ".json", ".csv", ".bytes"});
    auto text = file ? base::ReadFile(*file) : std::nullopt;
    return text ? MakeTextResource(path, std::move(*text)) : nullptr;
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    // The set sorts the paths and merges files that differ only in extension: a.png and a.json
    // give one "a". Only the disk is read, so an override without a file is not listed.
    std::set<std::string> paths;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(_folder / folder, missing)) {
        std::string path = folder / entry.path().stem();
        if (entry.is_regular_file() && !_hidden.contains(path)) paths.insert(std::move(path));
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) const {
    if (!base::IsSafeRelativeName(path) || _hidden.contains(path)) return std::nullopt;
    for (const std::string_view extension : extensions) {
        std::filesystem::path file = _folder / path;
        // Appends rather than replaces, so "v1.2" becomes "v1.2.txt" and not "v1.txt".
        file += extension;
        if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

void Resources::Unload(std::string_view path) {
    for (auto& [type, entries] : _entries) {
        const auto found = entries.find(path);
        if (found != entries.end() && !found->second.pinned) entries.erase(found);
    }
}

// A count of 1 means that only the cache holds the resource. One held by another cached resource
// may have to wait for a later call.
void Resources::UnloadUnused() {
    for (auto& [type, entries] : _entries) {
        std::erase_if(entries,
                      [](const auto& each) { return !each.second.pinned && each.second.resource.use_count() == 1; });
    }
}

void Resources::OverrideText(std::string_view path, std::string text) {
    Override(path, MakeTextResource(path, std::move(text)));
}

// The type in the key is what makes Load's cast back from void correct.
std::shared_ptr<void> Resources::Find(std::type_index type, std::string_view path) const {
    const auto ofType = _entries.find(type);
    if (ofType == _entries.end()) return nullptr;
    const auto found = ofType->second.find(path);
    return found == ofType->second.end() ? nullptr : found->second.resource;
}

}  // namespace engine
