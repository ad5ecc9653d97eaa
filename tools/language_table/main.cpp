// Joins the text sources, which have one line for each language of a key, into the game's Language table.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <span>

#include "base/files.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "data/language/language_type.h"

namespace {

// In the order of SW::LanguageType.
constexpr std::array<std::string_view, SW::kLanguageCount> kCodes = {
    "ko", "en", "id", "zh-Hans", "zh-Hant", "pt", "es", "ru", "de", "fr", "tr", "it", "ja", "th", "vi", "ar"};

using Texts = std::array<std::string, SW::kLanguageCount>;
using Table = std::map<std::string, Texts>;

// The later line wins: "all,OK" and then "de,Gut" leaves Gut for German and OK elsewhere, while
// the reverse order leaves OK everywhere. A language with no line keeps an empty text.
void SetText(Texts& texts, std::string_view code, const std::string& text) {
    if (code == "all") return texts.fill(text);
    const auto language = std::ranges::find(kCodes, code);
    if (language == kCodes.end()) throw std::runtime_error(base::Format("unknown language \"{0}\"", code));
    texts.at(language - kCodes.begin()) = text;
}

// A line "key,CANCEL" opens an entry, and lines such as "en,Cancel" fill it until the next key.
// The table is shared by all sources, so a key repeated in another file is refused too.
void ReadSource(const std::string& path, Table& table) {
    const auto source = base::ReadFile(path);
    if (!source) throw std::runtime_error(path + ": cannot be read");
    // Starts empty for each file, so a source cannot go on with the last key of the one before.
    // Map entries do not move, so the pointer survives later insertions.
    Texts* current = nullptr;
    int number = 0;
    for (const auto& line : base::Split(*source, '\n')) {
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const std::string label = line.substr(0, line.find(','));
        // Only the first comma divides, so "en,Yes, please" keeps "Yes, please". A line with no
        // comma gives an empty text; without the min, substr would start past the end and throw.
        const std::string text = line.substr(std::min(line.size(), label.size() + 1));
        try {
            if (label == "key") {
                if (table.contains(text)) throw std::runtime_error(text + " is defined twice");
                current = &table[text];
            } else if (current) {
                SetText(*current, label, text);
            } else {
                throw std::runtime_error("a text before the first key");
            }
        } catch (const std::runtime_error& error) {
            // Blank and comment lines are counted as well, so the number matches the line in the
            // source.
            throw std::runtime_error(base::Format("{0}:{1}: {2}", path, number, error.what()));
        }
    }
}

// Tables have no escapes: a cell ends at its own kind of quote before a comma.
std::string Quoted(const std::string& text) {
    // Double quotes are tried first. A text such as "Hi", Bob holds a double quote before a comma
    // and gets single quotes; a text with both patterns is an error.
    for (const std::string quote : {"\"", "'"}) {
        if (text.find(quote + ',') == std::string::npos) return base::Format("{0}{1}{0}", quote, text);
    }
    throw std::runtime_error("no kind of quote can hold this text: " + text);
}

// Columns follow the enum and rows the sorted keys, so the order of the sources does not affect
// the output.
std::string WriteTable(const Table& table) {
    std::string header = "Key", types = "string", rows;
    for (std::size_t i = 0; i < SW::kLanguageCount; ++i) {
        header += ',' + base::EnumName(static_cast<SW::LanguageType>(i));
        types += ",string";
    }
    for (const auto& [key, texts] : table) {
        rows += key;
        for (const auto& text : texts) rows += ',' + Quoted(text);
        rows += '\n';
    }
    return base::Join({header, types, rows}, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv, argc);
    try {
        if (arguments.size() < 2) throw std::runtime_error("usage: language_table OUTPUT SOURCE...");
        Table table;
        for (const char* source : arguments.subspan(2)) ReadSource(source, table);
        // Reached only when every source was read and every text could be quoted, so an error in
        // either leaves the old output as it was.
        base::ReplaceFile(arguments[1], WriteTable(table));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
