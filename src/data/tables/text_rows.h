// The rows of the tables that hold texts and settings by key.
#pragma once

#include <string>

#include "base/record.h"
#include "data/language/language_type.h"

namespace SW {

struct LanguageCSVData {
    std::string Key;
    LocalisedCells Texts;
    std::string Test1, Test2;

    const std::string& PrimaryKey() const { return Key; }

    void Members(auto& visit) {
        visit("Key", Key);
        Texts.Columns("", visit);
        visit("Test1", Test1);
        visit("Test2", Test2);
    }
};

struct KeyValueInfoCSVData {
    std::string Key;
    std::string Value;

    const std::string& PrimaryKey() const { return Key; }
    RECORD(Key, Value)
};

// The title logo of a language.
struct TitleBIInfoCSVData {
    int Index = 0;
    // The name of an SW::LanguageType.
    std::string LanguageType;
    std::string FileName;
    RECORD(Index, LanguageType, FileName)
};

}  // namespace SW
