// Packaged resources, found by path without extension, typed and cached. Reach it as Global<Resources>().
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/globals.h"

namespace engine {

// A type becomes a resource by having this function, which gives null for a missing one (see Resources::FindFile).
template <class T>
concept Resource = requires(std::string_view path) {
    { T::LoadResource(path) } -> std::convertible_to<std::shared_ptr<T>>;
};

// The text or bytes of a .txt, .json, .csv or .bytes file.
struct TextResource {
    // The last part of the path.
    std::string name;
    std::string text;

    static std::shared_ptr<TextResource> LoadResource(std::string_view path);
};

class Resources {
public:
    void SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }
    const std::filesystem::path& Folder() const { return _folder; }

    // Null when missing.
    template <Resource T>
    std::shared_ptr<T> Load(std::string_view path) {
        if (_hidden.contains(path)) return nullptr;
        if (auto known = Find(typeid(T), path)) return std::static_pointer_cast<T>(std::move(known));
        std::shared_ptr<T> loaded = T::LoadResource(path);
        if (loaded) _entries[typeid(T)][std::string(path)] = {loaded};
        return loaded;
    }
    // The paths, without extension and sorted, of the files directly in a folder.
    std::vector<std::string> List(std::string_view folder) const;
    // The first of the extensions (".wav") with which the file exists.
    std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions) const;

    // Both only drop the cache's share: whoever holds the resource keeps it.
    void Unload(std::string_view path);
    void UnloadUnused();

    // Puts a resource in place of, or beside, the packaged ones. It is never unloaded.
    template <Resource T>
    void Override(std::string_view path, std::shared_ptr<T> resource) {
        _hidden.erase(std::string(path));
        _entries[typeid(T)][std::string(path)] = {std::move(resource), true};
    }
    void OverrideText(std::string_view path, std::string text);
    // Makes a resource read as missing.
    void Hide(std::string_view path) { _hidden.emplace(path); }

private:
    struct Entry {
        std::shared_ptr<void> resource;
        bool pinned = false;
    };
    std::shared_ptr<void> Find(std::type_index type, std::string_view path) const;

    std::filesystem::path _folder;
    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> _entries;
    std::set<std::string, std::less<>> _hidden;
};

template <Resource T>
std::shared_ptr<T> LoadResource(std::string_view path) {
    return Global<Resources>().Load<T>(path);
}

}  // namespace engine
