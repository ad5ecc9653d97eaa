/*
 * Logs the versions of the save's data and what a migration to the newest one would involve. Each
 * method works alone, either on the save as the manager reloads it, on a file, or on trees made
 * for the purpose, and its result goes to the log.
 */
#include "app/developer/versioning_test.h"

#include "base/text/format.h"
#include "base/type_name.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"

namespace SW {
namespace {

using Ninebark::Utility::Versioning::VersioningExtension::GetSupportedProtocols;

// A target version above `after`, up to `upTo`, needs this migration.
struct MigrationWindow {
    ProtocolVersion after, upTo;
    const char* name;
};

std::string PrettyJson(const LocalGameData& data) {
    return base::ToJson(data, base::JsonStyle::Indented);
}

// Returns a reference to the manager's own data and not a copy, so a later load can change what
// the caller sees.
const LocalGameData& ReloadedSave() {
    OffLineDataManager::Instance().LoadGameData();
    return OffLineDataManager::Instance().PlayGameData;
}

// A save without a version is given a default-constructed one, so that callers can compare and
// print it without testing for absence.
ProtocolVersion VersionOf(const LocalGameData& data) {
    return data.CurrentVersion().value_or(ProtocolVersion());
}

}  // namespace

void VersioningTest::OnFirstFrame() {
    LocalData = std::make_shared<LocalGameData>();
    LocalData->DefaultData();
}

void VersioningTest::ProtoVersioning() const {
    CommonDebug::Log("===attr===");
    for (const ProtocolVersion& version : GetSupportedProtocols<LocalGameData>()) {
        CommonDebug::Logf("{0}.{1}:{2}", version.MajorVersion(), version.MinorVersion(),
                          base::ShortTypeName(typeid(LocalGameData)));
    }
}

void VersioningTest::SaveData() const {
    const LocalGameData& save = ReloadedSave();
    // The file name takes the place of {0} in DataPath: "default" gives /Data/Test/default.data.
    if (SWUtility::OffLineDataUtility::SaveData(base::Format(DataPath, SaveFileDataName), save)) {
        CommonDebug::Log("saved Json:" + PrettyJson(save));
    }
}

void VersioningTest::FileLoad() const {
    const auto save = SWUtility::OffLineDataUtility::LoadData<LocalGameData>(OffLineDataManager::kGameDataPath);
    if (save && VersionOf(*save) == ProtocolVersion())
        CommonDebug::Log("CurrentVersion: " + VersionOf(*save).ToString());
}

// Compares a bare tree with one made at the target version. The test is on the optional versions
// themselves: an empty one is less than any held one, even 0.0, whereas VersionOf would make the
// two equal.
void VersioningTest::FunctionalTest() const {
    const LocalGameData oldOne;
    LocalGameData newOne({TargetMajorVersion, TargetMinorVersion});
    newOne.DefaultData();
    CommonDebug::Log("Old:" + PrettyJson(oldOne));
    CommonDebug::Log("New:" + PrettyJson(newOne));
    // A tree without a version is older than any.
    if (oldOne.CurrentVersion() < newOne.CurrentVersion()) {
        CommonDebug::Log("Need Upgrade..");
        CommonDebug::Logf("Old:{0} < New:{1}", VersionOf(oldOne), VersionOf(newOne));
    }
}

void VersioningTest::MigrationToLastVersion() const {
    const ProtocolVersion stored = VersionOf(ReloadedSave());
    // The last entry is taken as the newest, so the list must be in ascending order and must not
    // be empty.
    const ProtocolVersion newest = GetSupportedProtocols<LocalGameData>().back();
    if (stored == newest) {
        CommonDebug::Log("Version Equal!");
        CommonDebug::Logf("cached:{0} == newOne:{1}", stored, newest);
    } else if (stored > newest) {
        CommonDebug::Logf("cached:{0} > newOne:{1}", stored, newest);
        CommonDebug::Logf("Migration Down!:{0} to newOne{1}", newest, stored);
    } else {
        CommonDebug::Log("Version Need Migration!");
        CommonDebug::Logf("Migration Up Old :{0} to newOne:{1}", stored, newest);
        const MigrationWindow windows[] = {{{0, 0}, {9, 9}, "0.0 ~ 9.0 migration"},
                                           {{2, 0}, {10, 0}, "2.0 ~ 10.0 migration"},
                                           {{10, 0}, {11, 0}, "10.0 ~ 11.0 migration"}};
        // The lower bound is left out and the upper one included. For a newest version of 10.0
        // only the middle window is logged, while 5.0 lies in the first two and logs both.
        for (const auto& [after, upTo, name] : windows) {
            if (after < newest && newest <= upTo) CommonDebug::Log(name);
        }
    }
}

}  // namespace SW
