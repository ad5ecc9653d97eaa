// What shows an amount or a state: gauges, prices, stars, badges and counting numbers.
#pragma once

#include <string_view>
#include <vector>

#include "ui/numbers/text_count_animation.h"
#include "ui/theme/art.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/pictures.h"

namespace ui {

struct GaugeOptions {
    float width = 0;
    float height = 22;
    Color fill = theme::kTeal;
    Color track = theme::kSand;
};

struct GaugeParts {
    Ref<Object> object;
    // Set its fillAmount; it starts empty.
    ImageRef fill;
};

GaugeParts Gauge(const GaugeOptions& options = {});
// Fills clockwise from the top.
GaugeParts RingGauge(float size, Color fill = theme::kTeal, Color track = theme::kNight);

struct IconTextParts {
    Ref<Object> object;
    ImageRef icon;
    TextRef text;
};

// An icon and a text side by side, centred together: a price, a reward or a count-down.
IconTextParts PriceTag(std::string_view icon, std::string amount, const theme::TextLook& look = theme::kHeading);

struct StarRowParts {
    Ref<Object> object;
    // Each lit mark lies over its empty one, and starts hidden.
    std::vector<ImageRef> empty, lit;

    void Light(int count) const;
};

StarRowParts StarRow(float size, Color empty = theme::kEmpty, int count = 3);
StarRowParts CrownRow(float size, Color empty = theme::kEmpty, int count = 3);

struct BadgeParts {
    Ref<Object> object;
    ImageRef face;
    TextRef text;
};

// A small pill with a word, such as "New record".
BadgeParts Badge(const Caption& caption, float width, Color color = theme::kCoral);
// The red mark of something new, on the top right corner of `widget`.
ImageRef NoticeMarkOn(Node widget);
// A disc on the same corner, with how many are left.
BadgeParts CountBadgeOn(Node widget);

// A heading with a rule that runs on to the right.
struct SectionParts {
    Ref<Object> object;
    TextRef text;
};
SectionParts SectionHeading(const Caption& caption);

// A label that counts to its values with a pulse. It shows 0, and separates thousands.
Ref<SW::TextCountAnimation> CountingLabel(const theme::TextLook& look);

}  // namespace ui
