/*
 * Moves the player's progress between the live state, one encrypted file and the cloud backup. A
 * save gathers the live state into PlayGameData, writes the file and only then makes the backup; a
 * failed write leaves flags behind from which SaveIfDue repeats both. Loading, taking a cloud save
 * and starting over all pass through Adopt, which pushes the record into the live state and
 * decides whether saving is allowed. LoadGameData therefore has to come before the first save,
 * with the tables already loaded.
 */
#include "data/save/off_line_data_manager.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "base/files.h"
#include "data/cloud/cloud_data_manager.h"
#include "data/commands/lobby_play_data.h"
#include "data/options/option_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/tables/csv_data_manager.h"
#include "frame/logging/common_debug.h"
#include "frame/utility/common_utility.h"

namespace SW {
namespace {

namespace storage = SWUtility::OffLineDataUtility;

LocalGameData NewPlayer() {
    LocalGameData data;
    data.DefaultData();
    return data;
}

bool SaveFileExists() {
    std::error_code ignored;
    // With an error code this overload does not throw; a path that cannot be examined counts as no
    // file.
    return std::filesystem::exists(storage::FullPath(OffLineDataManager::kGameDataPath), ignored);
}

void BackUp(const LocalGameData& data) {
    const Ref<CloudDataManager> cloud = CloudDataManager::Instance();
    if (!cloud) return;
    cloud->SaveData(data);
    cloud->Synchronise();
}

// No version has changed the layout yet, so each step is only its log line.
void MigrateUp(ProtocolVersion target) {
    const struct {
        ProtocolVersion above, upTo;
        const char* line;
    } steps[] = {
        {{0, 0}, {0, 2}, "0.0 ~ 9.0 migration Up"},
        {{2, 0}, {10, 0}, "2.0 ~ 10.0 migration Up"},
        {{10, 0}, {11, 0}, "10.0 ~ 11.0 migration Up"},
    };
    for (const auto& step : steps) {
        // The lower bound is exclusive and the upper one inclusive, so a target of 10.0 logs the
        // second line only.
        if (target > step.above && target <= step.upTo) CommonDebug::Log(step.line);
    }
}

}  // namespace

OffLineDataManager::OffLineDataManager() {
    try {
        base::MakeFolder(storage::FullPath(kDataFolder));
    } catch (const std::system_error& error) {
        CommonDebug::LogError(std::string("The save's folder cannot be made: ") + error.what());
    }
}

void OffLineDataManager::SaveGameData(bool forceDisableCloudSave) {
    // Checked before _isLoaded, which is false in this state too: the other way round, the refusal
    // would only be logged and the player would hear nothing.
    if (_isFileInTheWay) {
        // What the player does now is not kept, and they must know it.
        _trouble.Hear({std::make_error_code(std::errc::permission_denied)});
        return CommonDebug::LogError("The save is refused: the file there could be neither read nor set aside");
    }
    if (!_isLoaded) return CommonDebug::LogError("The save is refused: the tables and the player are not loaded");

    // Noted before the write, so that a failed one still owes the backup when SaveIfDue succeeds
    // later. A save without backup does not cancel one that is already owed.
    _isBackUpDue |= !forceDisableCloudSave;
    WriteLiveState();
    IsChangeData = true;
    if (PlayDataManager::Existing()) PlayDataManager::Lobby().ChangeOffLineData(IsChangeData);
}

void OffLineDataManager::SaveIfDue() {
    if (_isSaveDue && _isLoaded) WriteLiveState();
}

void OffLineDataManager::WriteLiveState() {
    PlayGameData.Save();
    if (!WriteGameData()) return;
    // The exchange runs first, so with auto-save off the owed backup is dropped, not kept until
    // the option is turned on.
    if (std::exchange(_isBackUpDue, false) && OptionDataManager::Instance().AutoSave()) BackUp(PlayGameData);
    CommonDebug::Log("플레이 데이터 저장");
}

bool OffLineDataManager::LoadGameData() {
    auto stored = storage::LoadData<LocalGameData>(kGameDataPath);
    const bool isNewPlayer = !stored;
    Adopt(isNewPlayer ? NewPlayer() : *std::move(stored));
    // An unreadable file that could not be set aside must not be written over.
    _isFileInTheWay = isNewPlayer && SaveFileExists();
    if (_isFileInTheWay) _isLoaded = false;
    CommonDebug::Log("플레이 데이터 로드");
    return isNewPlayer;
}

void OffLineDataManager::Adopt(LocalGameData data) {
    PlayGameData = std::move(data);
    PlayGameData.Load();
    // Without the tables the live state may not be complete, so saving stays refused until a later
    // Adopt finds them loaded.
    _isLoaded = CSVDataManager::Instance().LoadedDone();
    _isFileInTheWay = false;
}

bool OffLineDataManager::MigrationToTarget(std::optional<ProtocolVersion> targetVersion) {
    using Ninebark::Utility::Versioning::VersioningExtension::GetSupportedProtocols;
    // The argument of value_or is evaluated even when a target is given, so the list of supported
    // versions must never be empty.
    const ProtocolVersion target = targetVersion.value_or(GetSupportedProtocols(PlayGameData).back());
    const auto current = PlayGameData.CurrentVersion();
    const std::string currentText = current ? current->ToString() : "";
    if (current == target) {
        CommonDebug::Logf("Migration Fail {0}->{1} : Same Version", currentText, target);
        return false;
    }
    // A save without a version compares as less than any target, so it takes the upward path. Only
    // the record in memory changes here; nothing is written.
    if (current < target) {
        CommonDebug::Logf("MigrationUp Old :{0} to New:{1}", currentText, target);
        MigrateUp(target);
    } else {
        CommonDebug::Logf("MigrationDown Old:{0} to New:{1}", target, currentText);
        CommonDebug::LogWarning("이런 경우가 있으면 안됨!");
    }
    PlayGameData.SetCurrentVersion(target);
    return true;
}

void OffLineDataManager::SetPlayGameData(std::optional<LocalGameData> data) {
    if (!data) return;
    Adopt(*std::move(data));
    // Goes straight to the file, which leaves IsChangeData and any owed backup as they were. If
    // the write fails, it stays due for SaveIfDue.
    WriteGameData();
}

bool OffLineDataManager::WriteGameData() {
    const auto outcome = storage::SaveData(kGameDataPath, PlayGameData);
    _trouble.Hear(outcome);
    _isSaveDue = !outcome;
    return !_isSaveDue;
}

void OffLineDataManager::DeleteGameData() {
    RemoveGameDataFile();
    Adopt(NewPlayer());
}

void OffLineDataManager::RemoveGameDataFile() {
    // Otherwise a pending retry in SaveIfDue would bring the deleted file back.
    _isSaveDue = false;
    SWUtility::CommonUtility::DeleteFile(storage::FullPath(kGameDataPath));
}

void OffLineDataManager::LoadProfileImageData() {
    ProfileImage = storage::LoadData<LocalProfileImageData>(kProfileImagePath).value_or(LocalProfileImageData());
}

void OffLineDataManager::SaveProfileImageData() {
    storage::SaveData(kProfileImagePath, ProfileImage);
}

void OffLineDataManager::DeleteProfileImageData() {
    SWUtility::CommonUtility::DeleteFile(storage::FullPath(kProfileImagePath));
    ProfileImage.Clear();
}

}  // namespace SW
