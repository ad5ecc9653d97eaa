#include "data/csv/csv_mapper.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace SWUtility {
namespace {

std::vector<std::string> ReadFlagNames(std::string_view typeCell) {
    auto names = base::Split(base::Replace(base::Replace(typeCell, "Enum(", ""), ")", ""), ',');
    if (std::set(names.begin(), names.end()).size() != names.size()) throw DataParserException("bitEnum 중복 키");
    return names;
}

std::int32_t CombineFlags(std::string_view cell, const std::vector<std::string>& names) {
    constexpr int kBits = 32;
    std::uint32_t flags = 0;
    for (const auto& piece : base::Split(cell, ',')) {
        const auto name = std::ranges::find(names, piece);
        if (name == names.end()) {
            throw DataParserException(" BitEnum 등록된 키가 없음! ColumnType 확인해볼 것 key : " + piece);
        }
        flags |= 1U << (name - names.begin()) % kBits;
    }
    return static_cast<std::int32_t>(flags);
}

}  // namespace

void CSVMapperBase::Declare(std::string_view name, const CSVColumnAttribute& attribute) {
    // Of two members that name one column, the later has it.
    for (auto& earlier : _bindings) earlier.displaced = earlier.displaced || earlier.name == name;
    _bindings.push_back({.name = std::string(name), .bitEnum = attribute.bitEnum});
}

void CSVMapperBase::Read(std::string_view text, const std::function<void(const CSVCells&)>& onRow) {
    int line = 0;
    ForEachCSVLine(text, [&](const CSVCells& cells) {
        switch (line++) {
            case 0:
                InitializeColumn(cells);
                break;
            case 1:
                ColumnType(cells);
                break;
            default:
                onRow(cells);
        }
    });
}

std::optional<std::string> CSVMapperBase::CellOf(std::size_t member, const CSVCells& row) const {
    const Binding& binding = _bindings.at(member);
    if (!binding.position || *binding.position >= row.size()) return std::nullopt;
    const auto cell = row[*binding.position];
    return binding.bitEnum ? std::to_string(CombineFlags(cell, binding.flagNames)) : std::string(cell);
}

void CSVMapperBase::InitializeColumn(const CSVCells& header) {
    _columnCount = header.size();
    for (auto& binding : _bindings) {
        const auto column = std::ranges::find(header, binding.name);
        if (column != header.end() && !binding.displaced) binding.position = column - header.begin();
    }
}

void CSVMapperBase::ColumnType(const CSVCells& types) {
    if (types.size() != _columnCount) throw DataParserException("Column 수가 일치하지 않음!");
    for (auto& binding : _bindings) {
        if (binding.bitEnum && binding.position) binding.flagNames = ReadFlagNames(types[*binding.position]);
    }
}

}  // namespace SWUtility
