/*
 * Checks how table texts become typed rows, from single lines up to whole sources. CSVLoaderBase
 * splits a line into cells, DeserializeList and DeserializeDictionary bind the cells to fields
 * through the row's Members, and LoadList and LoadDictionary fetch the text first. A table starts
 * with a line of column names and a line of types, and data follows from the third line. SampleRow
 * has one field for each kind of conversion under test.
 */
#include "app/wiring.h"
#include "base/files.h"
#include "data/csv/csv_utility.h"
#include "engine/application.h"
#include "engine/resources.h"
#include "support/fixtures/engine_test.h"

namespace SWUtility {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Element { Fire = 1, Water = 2 };

// The initial values differ from what a failed conversion gives, so a test can tell a cell that
// was absent (Index -1) from one that could not be read (Index 0).
struct SampleRow {
    int Index = -1;
    std::string Name = "unset";
    bool Use = false;
    Element Kind{}, Numbered{};
    int Flags = 0;
    std::vector<int> List;
    base::Color Tint;

    int PrimaryKey() const { return Index; }
    void Members(auto& visit) {
        visit("Index", Index);
        visit("Name", Name);
        visit("Use", Use);
        visit("Kind", Kind);
        visit("Numbered", Numbered, kByNumber);
        visit("Flags", Flags, CSVColumnAttribute{._bitEnum = true});
        visit("List", List, CSVColumnAttribute{._excludeBracket = "[]"});
        visit("Tint", Tint);
    }
};

// The type cell is quoted because its commas would otherwise split it into three columns.
SampleRow RowWith(const std::string& column, const std::string& cell) {
    return CSVUtility::DeserializeList<SampleRow>(column + "\n'Enum(Fire,Water,Wind)'\n" + cell).at(0);
}

TEST(CsvLines, SplitByTheTablesDialect) {
    // Either quote mark encloses a cell, but only at its start. A trailing comma adds no cell,
    // doubled quotes stay doubled, and a quote left open drops the rest of the line.
    const std::pair<std::string_view, CSVCells> cases[] = {
        {"a,,b", {"a", "", "b"}},        {"a,b,", {"a", "b"}},          {R"("x,y",z)", {"x,y", "z"}},
        {"it's, x\"", {"it's", " x\""}}, {R"('a"b',c)", {"a\"b", "c"}}, {R"("a""b","")", {"a\"\"b", ""}},
        {R"(",",'",')", {",", "\","}},   {R"(a,"open,b)", {"a"}},
    };
    for (const auto& [line, expected] : cases) {
        CSVCells cells;
        CSVLoaderBase loader;
        loader.callback = [&cells](const CSVCells& read) { cells = read; };
        loader.Load(line);
        EXPECT_EQ(cells, expected) << line;
    }
}

// Blank lines are skipped and a lone \r ends a line. Of two Index columns the first wins, so row
// one gives 1 and not 9. "x,2," has no third cell and keeps "unset", while a quoted empty cell
// overwrites the name. The final line holds one space, so it still makes a row.
TEST(CsvMapper, BindsByNameAndKeepsWhatARowLacks) {
    const auto rows = CSVUtility::DeserializeList<SampleRow>(
        "\r\nOther,Index,Name,Index\r\n\r\na,b,c,d\rx,1,one,9,extra\nx,2,\nx,3,\"\"\n ");
    std::vector<std::string> read;
    for (const auto& row : rows) read.push_back(base::Format("{0}={1}", row.Index, row.Name));
    EXPECT_THAT(read, ElementsAre("1=one", "2=unset", "3=", "-1=unset"));
    EXPECT_TRUE(CSVUtility::DeserializeList<SampleRow>("").empty());
}

TEST(CsvMapper, ParsesEachKindOfMember) {
    for (const char* cell : {"abc", "''", "99999999999"}) EXPECT_EQ(RowWith("Index", cell).Index, 0);
    EXPECT_TRUE(RowWith("Use", "True").Use);
    EXPECT_FALSE(RowWith("Use", "1").Use);
    EXPECT_EQ(RowWith("Kind", "Water").Kind, Element::Water);
    EXPECT_EQ(RowWith("Kind", "1").Kind, Element::Fire);
    // A member bound by number does not look up names, so it ends at zero.
    EXPECT_EQ(RowWith("Numbered", "Water").Numbered, Element{});
    // Each name in the type cell is worth one bit by its position: Fire is 1 and Wind, the third,
    // is 4.
    EXPECT_EQ(RowWith("Flags", "'Fire,Wind'").Flags, 5);
    EXPECT_THAT(RowWith("List", "'[1, 2,3]'").List, ElementsAre(1, 2, 3));
    EXPECT_EQ(RowWith("Tint", "#F80").Tint, base::Color::Hex(0xFF8800));
    // The last two of eight digits are the alpha.
    EXPECT_EQ(RowWith("Tint", "#FF880000").Tint, base::Color::Hex(0xFF8800, 0));
    EXPECT_EQ(RowWith("Tint", "#GG0000").Tint, base::kClear);
}

TEST(CsvMapper, FailsWithTheCause) {
    // The type line must be as wide as the header, though data rows may differ in width. Enum
    // names are matched with their case, and a repeated primary key fails the dictionary.
    const std::pair<const char*, const char*> cases[] = {
        {"Index,Name\nint", "Column 수가 일치하지 않음!"},
        {"Flags\n'Enum(A,A)'", "bitEnum 중복 키"},
        {"Flags\nEnum(A)\nEarth", "key : Earth"},
        {"Kind\nenum\nfire", "\"fire\""},
        {"List\nint[]\n'1,,3'", "malformed"},
        {"Index\nint\n7\n7", "key 7"},
    };
    for (const auto& [text, message] : cases) {
        const auto load = [text] { CSVUtility::DeserializeDictionary<int, SampleRow>(text); };
        EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

using CsvSources = support::EngineTest;

TEST_F(CsvSources, ReadPackagedTextsAtOnceAndFilesLaterWhenAsked) {
    app::InstallServices();
    // The text starts with a byte order mark. Left in place it would become part of the first
    // column's name, and Index would stay at -1.
    engine::Global<engine::Resources>().OverrideText("Sample", "\uFEFFIndex\nint\n4");
    EXPECT_EQ(CSVUtility::LoadList<SampleRow>({"Sample"})->at(0).Index, 4);
    EXPECT_EQ(CSVUtility::LoadList<SampleRow>({"Sample.csv", CSVSource::Kind::Bundle, "absent"})->at(0).Index, 4);

    const CSVSource file{
        .path = engine::application::DataFolder() / "sample.csv", .kind = CSVSource::Kind::File, .async = true};
    // A file that does not exist is reported by the call itself, even when the read is to be
    // asynchronous.
    EXPECT_THAT([&] { CSVUtility::LoadList<SampleRow>(file); },
                testing::ThrowsMessage<DataParserException>("File Not Found : " + file.path));
    base::ReplaceFile(file.path, "Index\nint\n5");
    bool loaded = false;
    // The dictionary is handed out empty and filled while the engine steps, so its rows may be
    // used only after the callback.
    const auto rows = CSVUtility::LoadDictionary<int, SampleRow>(file, [&loaded] { loaded = true; });
    EXPECT_TRUE(rows->empty());
    ASSERT_TRUE(StepUntil([&loaded] { return loaded; }));
    EXPECT_TRUE(rows->contains(5));
}

}  // namespace
}  // namespace SWUtility
