// A developer's screen whose buttons write the save's versions, and what a migration would do, to the log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame/behaviour/common_behaviour.h"
#include "frame/utility/data_folder_names.h"

namespace SW {

class LocalGameData;

class VersioningTest : public CommonBehaviour {
public:
    static constexpr std::string_view DataPath = "/Data/Test/{0}.data";
    static_assert(DataPath.substr(1).starts_with(DataFolderNames::kTestSaves));

    void ProtoVersioning() const;
    // Stores a copy of the save under SaveFileDataName; the game never reads it.
    void SaveData() const;
    void FileLoad() const;
    void FunctionalTest() const;
    // Migrates and writes nothing.
    void MigrationToLastVersion() const;

    void OnFirstFrame() override;

    std::shared_ptr<LocalGameData> LocalData;
    std::uint16_t TargetMajorVersion = 0;
    std::uint16_t TargetMinorVersion = 0;
    std::string SaveFileDataName = "default";
};

}  // namespace SW
