// Keeps the player's progress in one encrypted file: the only way the live state reaches the disk.
#pragma once

#include <optional>
#include <string_view>

#include "data/save/local_game_data.h"
#include "data/save/local_profile_image_data.h"
#include "data/save/save_trouble_notice.h"
#include "engine/core/globals.h"
#include "frame/utility/data_folder_names.h"

namespace SW {

class OffLineDataManager {
public:
    // Below the data folder.
    static constexpr const char* kDataFolder = "/Data";
    static constexpr const char* kGameDataPath = "/Data/GameData_V1.data";
    static constexpr const char* kProfileImagePath = "/Data/profileImageData.data";
    static_assert(std::string_view(kGameDataPath).substr(1) == DataFolderNames::kGameData);
    static_assert(std::string_view(kProfileImagePath).substr(1) == DataFolderNames::kProfileImageData);

    OffLineDataManager();
    static OffLineDataManager& Instance() { return engine::Global<OffLineDataManager>(); }

    LocalGameData PlayGameData;
    LocalProfileImageData ProfileImage;
    // Set by every save; the cloud popup clears it once the backup has caught up.
    bool IsChangeData = false;

    // Writes the file and, with auto-save on, the cloud backup, then tells the lobby. Refused until IsLoaded. A file
    // that cannot be written is left whole, and the player is told once.
    void SaveGameData(bool forceDisableCloudSave = false);
    // Whether the file lags behind the live state, as its last write failed.
    bool IsSaveDue() const { return _isSaveDue; }
    // Writes the live state again, and the backup it was to have, when the last write failed. The game calls it at
    // every chance: a scene change, going to the background, quitting, and now and then while the write fails.
    void SaveIfDue();
    // Gives true for a new player: there was no file, or an unreadable one that is now set aside. Writes nothing.
    bool LoadGameData();
    // The live state holds a real player, built with the tables at hand, so it is safe to write over the file.
    bool IsLoaded() const { return _isLoaded; }
    // Without a target, to the newest version. Gives false when the save is at that version already.
    bool MigrationToTarget(std::optional<ProtocolVersion> targetVersion = std::nullopt);
    // Adopts a save from the cloud: loads it and writes the file, and tells nobody.
    void SetPlayGameData(std::optional<LocalGameData> data);
    // Deletes the file and starts a new player.
    void DeleteGameData();
    void RemoveGameDataFile();

    void LoadProfileImageData();
    void SaveProfileImageData();
    void DeleteProfileImageData();
    void LoadOffLineData() { LoadProfileImageData(); }
    void SaveAll() { SaveProfileImageData(); }
    void Clear() {}

private:
    void Adopt(LocalGameData data);
    void WriteLiveState();
    bool WriteGameData();

    bool _isLoaded = false;
    // An unreadable save that could not be set aside, which no save may write over.
    bool _isFileInTheWay = false;
    bool _isSaveDue = false;
    // A save asked for a backup that no written file has had yet.
    bool _isBackUpDue = false;
    SaveTroubleNotice _trouble;
};

}  // namespace SW
