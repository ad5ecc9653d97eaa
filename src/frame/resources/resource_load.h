// The one entry through which the game loads content by name, and asks about the asset-package cache.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/build.h"
#include "engine/resources.h"
#include "frame/logging/common_debug.h"
#include "frame/vocabulary.h"

namespace SWUtility::ResourceLoad {

inline void Initialize() {}
inline void Destroy() {}

// A packaged resource, by its path without extension; null when it is missing or of another type.
template <engine::Resource T>
std::shared_ptr<T> Load(std::string_view path) {
    return engine::LoadResource<T>(path);
}

// An object template, for engine::Instantiate; empty when it is missing.
template <std::same_as<engine::Template> T = engine::Template>
T Load(std::string_view path) {
    return engine::FindTemplate(path);
}

// The caller runs the routine. It calls back once, a frame later, with null for a missing resource.
template <engine::Resource T>
Routine LoadAsync(std::string path, Callback<std::shared_ptr<T>> loadedCallback) {
    co_await NextFrame();
    std::shared_ptr<T> resource = Load<T>(path);
    SW::CommonDebug::Log("LoadAsync Success!");
    loadedCallback(std::move(resource));
}

bool IsCached(std::string_view bundleName);
void DeleteCachingData(std::string_view bundleName);

// "1.5 KB", in the largest unit that fits.
std::string GetFileSize(std::int64_t count);
// "1.23 MB", cut to two decimals.
std::string GetMBSize(std::int64_t count);
// Recorded download sizes in bytes; an unrecorded package counts 0.
std::int64_t GetFileSize(std::string_view bundleName);
std::int64_t GetFileSize(const std::vector<std::string>& bundleSizeList);

// Compares whole megabytes: more must be free than is needed.
bool CheckAvailableSpace(std::int64_t fileSize);
bool CheckAvailableSpace(std::string_view bundleName);
bool CheckAvailableSpace(const std::vector<std::string>& bundleSizeList);

}  // namespace SWUtility::ResourceLoad
