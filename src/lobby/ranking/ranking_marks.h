// How ranking rows and the share card show stars, crowns and counts.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/images/image.h"
#include "frame/vocabulary.h"

namespace SW {

// A song's points: its crowns, or its stars while it has none.
struct PointMarks {
    std::vector<Ref<engine::Image>> images;
    engine::SpriteRef emptyStar, emptyCrown;
    // Of an earned crown; without one, that is the empty crown in the crown colour.
    engine::SpriteRef crown;
    Color emptyColor = Color::Hex(0xB9B1AA);
    Color starColor = Color::Hex(0xE29645);
    Color crownColor = Color::Hex(0xFFB401);

    void Show(int stars, int crowns) const;
};

// "-" for none.
inline std::string CountOrDash(int count) {
    return count > 0 ? std::to_string(count) : "-";
}

// Lays a downloaded picture over its placeholder; a null one shows the placeholder again.
void ShowProfilePicture(engine::Image& image, engine::SpriteRef picture);

}  // namespace SW
