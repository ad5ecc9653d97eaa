/*
 * Cuts UTF-8 text at the cursor positions that Pango finds, so marks stay with their letter.
 */
#include "engine/text/characters.h"

#include <pango/pango.h>

namespace engine {

std::vector<std::string_view> SplitCharacters(std::string_view text) {
    if (text.empty()) return {};
    const char* start = &text.front();
    const int bytes = static_cast<int>(text.size());
    if (!g_utf8_validate(start, bytes, nullptr)) return {text};

    // Three code points have four boundaries. For "e", a combining accent and "a", the cursor can
    // stand at 0, 2 and 3, which gives two views.
    std::vector<PangoLogAttr> boundaries(g_utf8_strlen(start, bytes) + 1);
    pango_get_log_attrs(start, bytes, -1, nullptr, boundaries.data(), static_cast<int>(boundaries.size()));

    std::vector<std::string_view> characters;
    const char* end = start;
    for (std::size_t index = 1; index < boundaries.size(); ++index) {
        end = g_utf8_next_char(end);
        if (!boundaries[index].is_cursor_position) continue;
        characters.emplace_back(start, end);
        start = end;
    }
    return characters;
}

}  // namespace engine
