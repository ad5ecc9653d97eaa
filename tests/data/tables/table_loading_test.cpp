/*
 * Checks the loading of the game's tables and the lookups that rest on it: tuning values, texts,
 * the default language and computed row fields. Package replaces the text of a table in the
 * engine's resources, so it must come before the load that is to see it. DefaultLoadCSVData brings
 * in the start-up texts and LoadCSVData the full set, both into the shared CSVDataManager.
 */
#include "base/console.h"
#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/options/option_data_manager.h"
#include "data/tables/csv_data_manager.h"
#include "engine/resources.h"
#include "support/fixtures/engine_test.h"

namespace SWUtility {
namespace {

using SW::LanguageType;

class TableLoading : public support::EngineTest {
protected:
    static void Package(const std::string& table, const std::string& text) {
        engine::Global<engine::Resources>().OverrideText("CSVData/" + table, text);
    }

    SW::CSVDataManager& tables = SW::CSVDataManager::Instance();
};

TEST_F(TableLoading, ABrokenTableEndsTheLoadAndIsNamedInTheLog) {
    std::string log;
    // Declared after the log because it writes to it by reference, and so it is destroyed first.
    const base::console::Listener listener([&log](auto, std::string_view line) { log += line; });
    Package("Shop", "Index,Use\nint\n1,TRUE");
    tables.LoadCSVData();

    EXPECT_FALSE(tables.LoadedDone());
    EXPECT_THAT(log, testing::HasSubstr("CSVData/Shop cannot be loaded: Column 수가 일치하지 않음!"));
    // Tables are loaded in a fixed order: the themes come before the shop and stay, while the
    // missions come after it and are not reached.
    EXPECT_FALSE(tables.MUSIC_THEMAINFO.empty());
    EXPECT_TRUE(tables.SHOPINFO.empty() && tables.MISSIONINFO.empty());
    EXPECT_EQ(KeyValueInfoUtility::GetValue<int>("FIRST_AP"), 0);
}

TEST_F(TableLoading, TuningIsConvertedStrictlyAndLoadedOnce) {
    Package("KeyValueInfo", "Key,Value\nstring,string\nCOUNT, 3 \nHALF,0.5");
    tables.LoadCSVData();
    // An empty table in place of the first. If the second load took it, COUNT would read 0 below.
    Package("KeyValueInfo", "Key,Value\nstring,string");
    tables.LoadCSVData();

    using KeyValueInfoUtility::GetValue;
    EXPECT_EQ(GetValue<int>("COUNT"), 3);
    EXPECT_EQ(GetValue<std::string>("COUNT"), " 3 ");
    EXPECT_EQ(GetValue<double>("HALF"), 0.5);
    EXPECT_EQ(GetValue<int>("count"), 0);
    // A key that is not found gives 0, but a value that does not convert throws instead of being
    // cut to 0.
    EXPECT_THROW(GetValue<int>("HALF"), base::FormatError);
}

TEST_F(TableLoading, TextsFallBackToTheStartUpCopyAndThenToTheKey) {
    using LanguageUtility::GetDescription;
    EXPECT_EQ(GetDescription("HELLO"), "HELLO");
    Package("Language", "Key,English\ns,s\nHELLO,early\nOLD,kept");
    tables.DefaultLoadCSVData();
    // OLD is not in this table, so its start-up text remains. The Thai cell is empty and yields an
    // empty text, while Arabic has no column and yields the key. The backslash and n in the cell
    // become a line break.
    Package("Language", "Key,Korean,Thai,English\ns,s,s,s\nHELLO,안녕 {0},,Hi\\n{0}");
    tables.LoadCSVData();

    EXPECT_EQ(GetDescription("OLD", LanguageType::English), "kept");
    EXPECT_EQ(GetDescription("HELLO", LanguageType::Max), "Hi\n{0}");
    EXPECT_EQ(GetDescription("HELLO", LanguageType::Thai), "");
    EXPECT_EQ(GetDescription("HELLO", LanguageType::Arabic), "HELLO");
    SW::OptionDataManager::Instance().SetLanguageType(LanguageType::Korean);
    EXPECT_EQ(LanguageUtility::GetDescriptionFormat("HELLO", 7), "안녕 7");
}

TEST_F(TableLoading, TheSystemLanguagePicksTheNearestOfOurs) {
    // Catalan goes to Spanish and Latvian to Russian; a locale without a match gets English. The
    // device is asked on each call, so nothing is remembered between cases.
    const std::pair<const char*, LanguageType> cases[] = {{"ca_ES", LanguageType::Spanish},
                                                          {"lv_LV", LanguageType::Russian},
                                                          {"zh_TW", LanguageType::ChineseTraditional},
                                                          {"uk_UA", LanguageType::English},
                                                          {"xx", LanguageType::English}};
    for (const auto& [locale, language] : cases) {
        host.device.locale = platform::Locale::Parse(locale);
        EXPECT_EQ(LanguageUtility::GetDefaultLanguage(), language) << locale;
    }
}

TEST_F(TableLoading, RowsComputeTitlesTemposAndGradients) {
    Package("MusicInfo", "BpmStep,TitleJapanese,ArtistJapanese\nf,s,s\n'120,130,140',曲,人");
    // Positions are percentages, so 50 becomes 0.5, and colour parts are divided by 255. The first
    // number in a colour column is the step counted from one, so 2_1 and 2_2 belong to index 1.
    // '10,20' has too few parts and becomes black.
    Package("MusicThemaInfo", "Gradient,GradientColor2_1,GradientColor2_2\nf,i,i\n'0,50','255,0,0,0','10,20'");
    tables.LoadCSVData();
    SW::OptionDataManager::Instance().SetLanguageType(LanguageType::Japanese);

    const auto& song = tables.MUSICINFO.at(0);
    EXPECT_EQ(song.Title() + song.Artist(), "曲人");
    EXPECT_EQ(song.StartBpm(), 120);
    EXPECT_EQ(song.StartEndlessModeBpm(), 0);
    const auto keys = tables.MUSIC_THEMAINFO.at(0).StepColorInfos().at(1).colorKeys;
    EXPECT_THAT(keys, testing::ElementsAre(testing::FieldsAre(0, base::Color{1, 0, 0, 0}),
                                           testing::FieldsAre(0.5f, base::kBlack)));
}

}  // namespace
}  // namespace SWUtility
