#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/data_folder.h"
#include "platform/host/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/surroundings/temp_folder.h"

namespace platform {
namespace {

TEST(Preferences, KeepTheirTypesAcrossRuns) {
    const support::TempFolder folder;
    Preferences written(folder / "p.json");
    written.SetInt("count", -3);
    written.SetFloat("place", 0.1f);
    written.SetString("name", "기타 \"x\"");
    written.SetInt("gone", 1);
    written.Flush();
    written.Remove("gone");
    written.Flush();

    const Preferences read(folder / "p.json");
    EXPECT_EQ(read.GetInt("count"), -3);
    EXPECT_EQ(read.GetFloat("place"), 0.1f);
    EXPECT_EQ(read.GetString("name"), "기타 \"x\"");
    EXPECT_EQ(read.GetInt("name", 7), 7);
    EXPECT_FALSE(read.Has("gone"));
}

TEST(Preferences, EachDamagedFileIsKeptAside) {
    const support::TempFolder folder;
    for (const char* damaged : {"{\"a\": 1", "[1]"}) {
        base::ReplaceFile(folder / "p.json", damaged);
        EXPECT_FALSE(Preferences(folder / "p.json").Has("a"));
    }
    EXPECT_EQ(base::ReadFile(folder / "p.json.damaged"), "{\"a\": 1");
    EXPECT_EQ(base::ReadFile(folder / "p.json.damaged-2"), "[1]");
}

TEST(Preferences, AFailedFlushLeavesNoLitterAndIsTriedAgain) {
    const support::TempFolder folder;
    Preferences preferences(folder / "p.json");
    preferences.SetInt("a", 1);
    std::filesystem::create_directory(folder / "p.json");
    preferences.Flush();
    std::filesystem::remove(folder / "p.json");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    preferences.Flush();
    EXPECT_TRUE(Preferences(folder / "p.json").Has("a"));
}

TEST(DataFolder, IsHeldByOneCopyAtATime) {
    const support::TempFolder folder;
    {
        const DataFolder first(folder / "new/data");
        EXPECT_THROW(DataFolder{folder / "new/data"}, StartError);
    }
    EXPECT_NO_THROW(DataFolder{folder / "new/data"});
}

TEST(Settings, OverridesTakeTheTypeOfTheSetting) {
    const Settings settings = LoadSettings({.settings = {"proAudio=false", "cloudFolder=12", "storeUrl=a?b=c"}});
    EXPECT_FALSE(settings.proAudio);
    EXPECT_TRUE(settings.lowLatencyAudio);
    EXPECT_EQ(settings.cloudFolder, "12");
    EXPECT_EQ(settings.storeUrl, "a?b=c");
}

TEST(Locale, GivesTheSystemLanguage) {
    using enum SystemLanguage;
    const std::map<std::string, SystemLanguage> cases{
        {"", English},      {"C.UTF-8", English},         {"ko_KR.UTF-8", Korean},       {"de_DE@euro", German},
        {"vi", Vietnamese}, {"zh_CN", ChineseSimplified}, {"zh_HK", ChineseTraditional}, {"nb_NO", Norwegian},
        {"tlh_XX", Unknown}};
    for (const auto& [name, language] : cases) EXPECT_EQ(Locale::Parse(name).Language(), language) << name;
    EXPECT_EQ(Locale::Parse("pt_BR.UTF-8").Code(), "pt_BR");
}

}  // namespace
}  // namespace platform
