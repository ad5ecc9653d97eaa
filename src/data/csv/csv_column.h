// How a row type declares its columns: as a record (base/record.h) whose stored names are the header's, with an
// attribute as a third argument where one is needed.
#pragma once

#include <string_view>

namespace SWUtility {

struct CSVColumnAttribute {
    // An enum member whose column holds plain integers, so that a malformed cell gives 0 and does not fail the load.
    bool byNumber = false;
    // The cells hold flag names, which the type row declares as "Enum(A,B,C)".
    bool _bitEnum = false;
    // A free label for the type.
    std::string_view _variableType;
    // Stripped from both ends of an array cell.
    std::string_view _excludeBracket;
};

inline constexpr CSVColumnAttribute kByNumber{.byNumber = true};

}  // namespace SWUtility
