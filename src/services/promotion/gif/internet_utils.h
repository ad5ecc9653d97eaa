// Downloads of pictures, with a cache in the data folder that is named by the addresses' last segments.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/images/sprite.h"
#include "frame/vocabulary.h"

namespace KestrelGames::GifCrossPromo {

enum class DownloadResult { Success, ConnectionError, ProtocolError, DataProcessingError };

namespace InternetUtils {

inline constexpr int SAVE_THRESOLD_IN_DAYS = 10;

// One of the two callbacks runs, once, unless `behaviour` ends first. Bytes that are not a picture of a sensible size
// are a failure and are never cached. Without `useFiles` the cache is neither read nor written.
// The file must be a whole GIF.
void DownloadFile(Component& behaviour, const std::string& url, Callback<const std::string& /*path*/> onSuccess,
                  Callback<DownloadResult> onFail, bool useFiles);
void DownloadImage(Component& behaviour, const std::string& url, Callback<engine::SpriteRef> onSuccess,
                   Callback<DownloadResult> onFail, bool useFiles);

// Nothing for an address without a file name, or with the name of one of the game's own files.
std::optional<std::filesystem::path> GetFilePathFromURL(std::string_view url);
// Whether the file exists and is young enough to be used.
bool CheckForSaveThresold(const std::filesystem::path& filePath);
// A downloaded file's bytes; nothing when it is missing or refused, so that it is downloaded again and replaced.
std::optional<std::string> ReadCachedFile(const std::filesystem::path& file);
// Keeps letters, digits and underscores.
std::string RemoveSpecialCharacters(std::string_view str);

}  // namespace InternetUtils

}  // namespace KestrelGames::GifCrossPromo
