/*
 * Turns encrypted bytes into records and back, and guards the files that hold them. Reading passes
 * the bytes to a callback that decrypts and parses them; any refusal moves the file out of the
 * way, so that the next save cannot destroy it. Writing receives bytes that are already encrypted
 * and reports the cause of a failure instead of throwing.
 */
#include "data/save/off_line_data_utility.h"

#include <cstdint>
#include <system_error>

#include "base/files.h"
#include "base/text/format.h"
#include "engine/application.h"
#include "frame/encoding/encryption_utility.h"
#include "frame/logging/common_debug.h"

namespace SWUtility::OffLineDataUtility {

using SW::CommonDebug::LogError;

namespace {

// Far above any real save, whose songs take a few kilobytes.
constexpr std::uintmax_t kLargestFile = 16U << 20U;

}  // namespace

std::filesystem::path FullPath(std::string_view dataPath) {
    // Joining an absolute path would discard the data folder, so the leading slash goes first:
    // "/Data/GameData_V1.data" becomes "Data/GameData_V1.data" below it.
    return engine::application::DataFolder() / std::filesystem::path(dataPath).relative_path();
}

std::optional<std::string> detail::EncryptText(const std::string& json) {
    return EncryptionUtility::EncryptData(json, EncryptType::File);
}

// When parse throws, whatever it had already filled in stays so; the caller must go by the result,
// as FromBytes does.
bool detail::DecryptText(const std::string& bytes, const std::function<void(std::string_view)>& parse) {
    const auto json = EncryptionUtility::DecryptData(bytes, EncryptType::File);
    if (!json) {
        LogError("Stored data does not decrypt");
        return false;
    }
    try {
        parse(*json);
        return true;
    } catch (const std::exception& error) {
        LogError(base::Format("Stored data is not valid: {0}", error.what()));
        return false;
    }
}

void detail::ReadOrSetAside(std::string_view dataPath, const std::function<bool(const std::string&)>& accept) {
    const std::filesystem::path file = FullPath(dataPath);
    try {
        const auto bytes = base::ReadRegularFile(file, kLargestFile);
        // A missing file ends here as well, with nothing to set aside. A refusal by accept and
        // both exceptions fall through to the code below.
        if (!bytes || accept(*bytes)) return;
    } catch (const std::system_error& error) {
        LogError(error.what());
    } catch (const base::RefusedFile& error) {
        LogError(error.what());
    }

    if (const auto aside = base::SetAside(file)) {
        LogError(base::Format("{0} is unreadable and is kept as {1}", dataPath, aside->filename().string()));
    } else {
        LogError(base::Format("{0} is unreadable and could not be set aside", dataPath));
    }
}

WriteOutcome detail::Write(std::string_view dataPath, const std::optional<std::string>& bytes) {
    const auto fail = [dataPath](std::string_view cause, std::error_code error) {
        LogError(base::Format("{0} was not written: {1}", dataPath, cause));
        return WriteOutcome{error};
    };
    // Returns before the file is touched, so a failed encryption cannot replace a good save.
    if (!bytes) return fail("the encryption failed", std::make_error_code(std::errc::io_error));
    try {
        base::ReplaceFile(FullPath(dataPath), *bytes);
        return {};
    } catch (const std::system_error& error) {
        return fail(error.what(), error.code());
    }
}

}  // namespace SWUtility::OffLineDataUtility
