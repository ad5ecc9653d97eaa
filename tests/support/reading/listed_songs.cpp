/*
 * Picks the song titles out of all the texts on the screen by their form alone, and joins their
 * numbers.
 */
#include "support/reading/listed_songs.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "playtest/look.h"

namespace support {

std::string ListedSongs() {
    std::vector<playtest::ShownText> texts = playtest::ShownTexts();
    std::ranges::sort(texts, {}, [](const playtest::ShownText& text) { return text.rect.y; });
    // The whole text must fit: "S2. Name" yields S2.
    const std::regex title(R"((S?\d+)\. .*)");
    std::string numbers, last;
    for (const playtest::ShownText& text : texts) {
        std::smatch match;
        // A running title has a copy beside it.
        if (text.text == last || !std::regex_match(text.text, match, title)) continue;
        numbers += (numbers.empty() ? "" : " ") + match[1].str();
        // Only titles are kept here, so another text sorted between a title and its copy does no
        // harm.
        last = text.text;
    }
    return numbers;
}

}  // namespace support
