// The layer rule of docs/architecture.md, checked against every include of src/: headers include only their own
// layer or a lower one, and the .cpp files that include a higher one are exactly those of the "Calls upward" table.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "support/surroundings/source_path.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// The text of the section that starts with this heading, up to the next heading of its level.
std::string Section(const std::string& document, const std::string& heading) {
    const std::size_t start = document.find("\n" + heading + "\n");
    if (start == std::string::npos) return {};
    const std::size_t end = document.find("\n## ", start + heading.size() + 1);
    return document.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Highest first, as the diagram draws them.
std::vector<std::string> LayersOf(const std::string& document) {
    const std::regex layer(R"(^src/([a-z]+)/ .*)");
    std::vector<std::string> layers;
    std::smatch match;
    for (const std::string& line : Lines(Section(document, "## Layers"))) {
        if (std::regex_match(line, match, layer)) layers.push_back(match[1]);
    }
    return layers;
}

// "a/b_{x,y}.cpp" is "a/b_x.cpp" and "a/b_y.cpp".
std::vector<std::string> Expand(const std::string& pattern) {
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    if (open == std::string::npos || close == std::string::npos) return {pattern};
    std::vector<std::string> names;
    std::istringstream choices(pattern.substr(open + 1, close - open - 1));
    for (std::string choice; std::getline(choices, choice, ',');) {
        names.push_back(pattern.substr(0, open) + choice + pattern.substr(close + 1));
    }
    return names;
}

// The files named in the first column of the table.
std::set<std::string> ListedFiles(const std::string& document) {
    const std::regex quoted("`([^`]+)`");
    std::set<std::string> files;
    for (const std::string& line : Lines(Section(document, "## Calls upward"))) {
        if (!line.starts_with("| `")) continue;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted); it != std::sregex_iterator(); ++it) {
            for (const std::string& name : Expand((*it)[1])) files.insert(name);
        }
    }
    return files;
}

struct UpwardIncludes {
    std::set<std::string> sources;
    // "header -> the header it includes".
    std::set<std::string> headers;
};

UpwardIncludes ScanSources(const fs::path& root, const std::vector<std::string>& layers) {
    const auto rank = [&](const std::string& layer) { return std::ranges::find(layers, layer) - layers.begin(); };
    const std::regex include(R"re(^\s*#\s*include\s*"(([a-z]+)/[^"]+)")re");
    UpwardIncludes found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        const std::string name = fs::relative(path, root).generic_string();
        const std::string own = name.substr(0, name.find('/'));
        std::ifstream file(path);
        std::smatch match;
        for (std::string line; std::getline(file, line);) {
            // A folder that is no layer ranks below them all.
            if (!std::regex_search(line, match, include) || rank(match[2]) >= rank(own)) continue;
            if (path.extension() == ".h") {
                found.headers.insert(name + " -> " + match[1].str());
            } else {
                found.sources.insert(name);
            }
        }
    }
    return found;
}

std::set<std::string> Without(const std::set<std::string>& all, const std::set<std::string>& some) {
    std::set<std::string> rest;
    std::ranges::set_difference(all, some, std::inserter(rest, rest.end()));
    return rest;
}

TEST(UpwardCalls, AreExactlyTheListedOnes) {
    const std::string document = base::ReadFile(support::SourcePath("docs/architecture.md")).value();
    const std::vector<std::string> layers = LayersOf(document);
    ASSERT_EQ(layers.size(), 11U) << "the layer diagram of architecture.md was not understood";
    const std::set<std::string> listed = ListedFiles(document);
    ASSERT_FALSE(listed.empty()) << "architecture.md has no table of upward calls";

    const UpwardIncludes found = ScanSources(support::SourcePath("src"), layers);
    EXPECT_THAT(found.headers, IsEmpty()) << "a header includes a higher layer";
    EXPECT_THAT(Without(found.sources, listed), IsEmpty()) << "these call upward and are not listed";
    EXPECT_THAT(Without(listed, found.sources), IsEmpty()) << "these are listed and call no higher layer";
}

}  // namespace
