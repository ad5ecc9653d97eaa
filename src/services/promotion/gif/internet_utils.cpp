/*
 * Downloads GIFs and images as routines of the caller's component, with an optional cache in the
 * data folder. DownloadFile and DownloadImage differ in the accept and onSuccess steps that they
 * put into a Download. Fetch derives the file from the address, tries a young cached copy, and
 * otherwise sends the request and stores what was accepted. Because the cache shares its folder
 * with the game's files, GetFilePathFromURL refuses their names.
 */
#include "services/promotion/gif/internet_utils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <functional>
#include <system_error>

#include "base/console.h"
#include "base/files.h"
#include "base/text/strings.h"
#include "base/time/date_time.h"
#include "engine/application.h"
#include "frame/utility/data_folder_names.h"
#include "services/promotion/gif/downloaded_picture.h"
#include "services/promotion/gif/gif_decoder.h"

namespace KestrelGames::GifCrossPromo::InternetUtils {
namespace {

namespace fs = std::filesystem;

constexpr float kTimeoutSeconds = 60;
// 32 MiB, or 33,554,432 bytes; it caps both a reply and a cached file that is read back.
constexpr std::size_t kLargestDownload = 32U << 20U;

// Beside the game's own names, these tell the copies of its files that are damaged or half-written, and the log files.
constexpr auto kOwnExtensions = std::to_array<std::string_view>({".json", ".txt", ".data"});

// Whether `fileName`, a name at the top of the data folder, is one of the game's there, in any case.
bool IsOwnName(std::string_view fileName) {
    namespace own = SW::DataFolderNames;
    const std::string name = base::ToLower(fileName);
    // Only the first segment counts: an entry "a/b" reserves the name "a".
    const auto isTopOf = [&name](std::string_view path) {
        return name == base::ToLower(path.substr(0, path.find('/')));
    };
    // The extensions match anywhere in the name, so "save.json.bak" is refused too.
    return std::ranges::any_of(own::kReplacedFiles, isTopOf) || std::ranges::any_of(own::kOwnFolders, isTopOf) ||
           isTopOf(own::kAnalytics) || isTopOf(own::kLogs) || isTopOf(engine::application::Settings().cloudFolder) ||
           std::ranges::any_of(kOwnExtensions,
                               [&name](std::string_view part) { return name.find(part) != std::string::npos; });
}

// By the game's wall clock, so that a file's age follows that clock.
fs::file_time_type FileTimeNow() {
    const std::chrono::duration<double> sinceEpoch(
        (base::DateTime::UtcNow() - base::DateTime::UnixEpoch()).TotalSeconds());
    return std::chrono::file_clock::from_sys(
        std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(sinceEpoch)));
}

bool Store(const fs::path& file, const std::string& bytes) {
    try {
        base::ReplaceFile(file, bytes);
        // CheckForSaveThresold measures age by the game's clock, so the file must carry that
        // clock's time and not the system's.
        fs::last_write_time(file, FileTimeNow());
        return true;
    } catch (const std::system_error& error) {
        base::console::Error(error.what());
        return false;
    }
}

struct Download {
    std::string url;
    bool useFiles = false;
    // Whether the bytes are what was asked for.
    std::function<bool(const std::string& bytes)> accept;
    // Runs only after accept returned true, so it may use what accept left behind, as
    // DownloadImage does with its texture.
    std::function<void(const fs::path& file)> onSuccess;
    Callback<DownloadResult> onFail;
};

// Takes the Download by value, since the routine outlives the call that started it.
Routine Fetch(Download download) {
    const std::optional<fs::path> file = GetFilePathFromURL(download.url);
    if (!file) co_return download.onFail(DownloadResult::DataProcessingError);

    if (download.useFiles && CheckForSaveThresold(*file)) {
        // A copy that cannot be read or is not accepted falls through to the download, which
        // replaces it.
        const std::optional<std::string> cached = ReadCachedFile(*file);
        if (cached && download.accept(*cached)) co_return download.onSuccess(*file);
    }

    const auto transfer = engine::application::SendHttp(
        {.url = download.url, .timeoutSeconds = kTimeoutSeconds, .largestReply = kLargestDownload});
    co_await Until([transfer] { return transfer->IsDone(); });
    // A reply past the cap is no picture, as a picture that does not decode is none.
    const bool isReceived = transfer->Succeeded() || transfer->outcome == platform::HttpOutcome::TooLarge;
    if (!isReceived) {
        // An error status shows that a server replied; the other outcomes here count as connection
        // errors.
        const bool wasAnswered = transfer->outcome == platform::HttpOutcome::ErrorStatus;
        download.onFail(wasAnswered ? DownloadResult::ProtocolError : DownloadResult::ConnectionError);
    } else if (transfer->Succeeded() && download.accept(transfer->body) &&
               (!download.useFiles || Store(*file, transfer->body))) {
        download.onSuccess(*file);
    } else {
        // Reached by a reply that is too large, by refused bytes and by a failed Store. accept is
        // checked before Store, so refused bytes never replace a cached file.
        download.onFail(DownloadResult::DataProcessingError);
    }
}

}  // namespace

void DownloadFile(Component& behaviour, const std::string& url, Callback<const std::string&> onSuccess,
                  Callback<DownloadResult> onFail, bool useFiles) {
    const auto deliver = [onSuccess = std::move(onSuccess)](const fs::path& file) { onSuccess(file.string()); };
    behaviour.StartRoutine(Fetch({url, useFiles, GifDecoder::IsWhole, deliver, std::move(onFail)}));
}

void DownloadImage(Component& behaviour, const std::string& url, Callback<engine::SpriteRef> onSuccess,
                   Callback<DownloadResult> onFail, bool useFiles) {
    // Shared by the two lambdas below: decode fills it and deliver makes the sprite from it, so
    // accepted bytes are decoded only once.
    const auto texture = std::make_shared<engine::TextureRef>();
    const auto decode = [texture](const std::string& bytes) {
        return (*texture = DecodeDownloadedPicture(bytes)) != nullptr;
    };
    const auto deliver = [texture, onSuccess = std::move(onSuccess)](const fs::path& /*file*/) {
        onSuccess(engine::MakeSprite(*texture, {0, 0}));
    };
    behaviour.StartRoutine(Fetch({url, useFiles, decode, deliver, std::move(onFail)}));
}

std::optional<fs::path> GetFilePathFromURL(std::string_view url) {
    // The query goes first, because it may hold slashes: "ads/cat.gif?from=a/b" must give
    // "cat.gif" and not "b".
    const std::string_view address = url.substr(0, url.find_first_of("?#"));
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole address is the
    // name.
    const std::string_view name = address.substr(address.rfind('/') + 1);
    if (name == "." || !base::IsSafeRelativeName(name) || IsOwnName(name)) return std::nullopt;
    return engine::application::DataFolder() / name;
}

bool CheckForSaveThresold(const fs::path& filePath) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(filePath, error);
    // A missing file sets `error` and counts as not usable; an age of exactly 10 days is already
    // too old.
    return !error && FileTimeNow() - written < std::chrono::days(SAVE_THRESOLD_IN_DAYS);
}

std::optional<std::string> ReadCachedFile(const fs::path& file) {
    try {
        return base::ReadRegularFile(file, kLargestDownload);
    } catch (const std::runtime_error& error) {
        base::console::Warning(error.what());
        return std::nullopt;
    }
}

std::string RemoveSpecialCharacters(std::string_view str) {
    std::string kept(str);
    // Bytes from 0x80 up stay, so UTF-8 letters survive whole: "Café 2!" becomes "Café2". The
    // unsigned type matters, as isalnum is undefined for negative values.
    std::erase_if(kept, [](unsigned char byte) { return byte < 0x80 && !std::isalnum(byte) && byte != '_'; });
    return kept;
}

}  // namespace KestrelGames::GifCrossPromo::InternetUtils
