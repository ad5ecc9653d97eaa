// The loader forgives a misnamed column or a malformed number. What we ship has neither.
#include <algorithm>
#include <span>

#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "content/tables/shipped_tables.h"
#include "data/csv/csv_loader_base.h"
#include "engine/resources.h"

namespace {

// An array label loses its brackets and each piece is tested against the rest, so "1,x" fails as
// "int[]" at the "x". A label that is not named here only asks for a cell with something in it.
bool FitsTypeLabel(std::string_view cell, std::string_view type) {
    if (type.ends_with("[]")) {
        type.remove_suffix(2);
        return std::ranges::all_of(base::Split(cell, ','),
                                   [type](const auto& piece) { return FitsTypeLabel(piece, type); });
    }
    if (type == "int") return base::TryParse<int>(cell).has_value();
    if (type == "float") return base::TryParse<float>(cell).has_value();
    if (type == "bool") return cell == "TRUE" || cell == "FALSE";
    return !cell.empty();
}

template <class Row>
void CheckCells(const std::string& name) {
    SCOPED_TRACE(name);
    const auto table = engine::LoadResource<engine::TextResource>("CSVData/" + name);
    std::vector<SWUtility::CSVCells> lines;
    SWUtility::CSVLoaderBase loader;
    loader.callback = [&lines](const auto& cells) { lines.push_back(cells); };
    loader.Load(table->text);
    // Guards the indexing below and refuses a table without data. An ASSERT leaves only this
    // function, so the caller still goes on to the next table.
    ASSERT_GT(lines.size(), 2U);
    const auto &header = lines[0], &types = lines[1];

    // Members calls this with each column name and further arguments that are ignored here.
    // Columns that begin with "Test" may be absent.
    auto expectColumn = [&header](std::string_view column, auto&&...) {
        if (!column.starts_with("Test")) EXPECT_THAT(header, testing::Contains(column));
    };
    Row().Members(expectColumn);

    for (const auto& row : std::span(lines).subspan(2)) {
        // Asserted because the loop below indexes the header by the row's width.
        ASSERT_EQ(row.size(), header.size()) << "row " << row[0];
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_TRUE(FitsTypeLabel(row[i], types[i])) << "row " << row[0] << ", " << header[i] << ": " << row[i];
        }
    }
}

TEST_F(ShippedTables, HaveEveryColumnAndNoEmptyOrMalformedCell) {
    CheckCells<SW::ADInfoCSVData>("ADInfo");
    CheckCells<SW::AttendanceInfoCSVData>("AttendanceInfo");
    CheckCells<SW::BonusBoxCSVData>("BonusBox");
    CheckCells<SW::BonusBoxRewardCSVData>("BonusBoxReward");
    CheckCells<SW::GameServiceInfoCSVData>("GameServiceInfo");
    CheckCells<SW::KeyValueInfoCSVData>("KeyValueInfo");
    CheckCells<SW::LanguageCSVData>("Language");
    CheckCells<SW::LuckyBoxRewardCSVData>("LuckyBoxReward");
    CheckCells<SW::MissionCSVData>("MissionInfo");
    CheckCells<SW::MusicGroupCSVData>("MusicGroup");
    CheckCells<SW::MusicInfoCSVData>("MusicInfo");
    CheckCells<SW::MusicThemaInfoCSVData>("MusicThemaInfo");
    CheckCells<SW::PlayerLevelCSVData>("PlayerLevel");
    CheckCells<SW::ShopCSVData>("Shop");
    CheckCells<SW::TitleBIInfoCSVData>("TitleBIInfo");
}

}  // namespace
