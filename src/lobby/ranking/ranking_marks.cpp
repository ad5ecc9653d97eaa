/*
 * Colours a row of marks by the points earned, and switches a downloaded picture on or off over
 * its placeholder.
 */
#include "lobby/ranking/ranking_marks.h"

namespace SW {

void PointMarks::Show(int stars, int crowns) const {
    const bool hasCrowns = crowns > 0;
    // Crowns replace stars entirely: with three marks, 3 stars and 1 crown show one earned crown
    // and two empty ones, while 2 stars and no crown show two earned stars and an empty one.
    int earnedLeft = hasCrowns ? crowns : stars;
    for (const Ref<engine::Image>& image : images) {
        const bool isEarned = earnedLeft > 0;
        if (isEarned) --earnedLeft;
        image->sprite = !hasCrowns ? emptyStar : isEarned && crown ? crown : emptyCrown;
        image->color = !isEarned ? emptyColor : hasCrowns ? crownColor : starColor;
    }
}

void ShowProfilePicture(engine::Image& image, engine::SpriteRef picture) {
    image.Owner().SetActive(picture != nullptr);
    image.sprite = std::move(picture);
}

}  // namespace SW
