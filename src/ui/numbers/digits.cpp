#include "ui/numbers/digits.h"

#include <algorithm>
#include <string>

#include "ui/theme/art.h"

namespace SW {

std::vector<NumType> DigitsOf(int value, bool viewZero) {
    if (value == 0 && viewZero) return {NumType::Num_0};
    std::vector<NumType> digits;
    for (; value > 0; value /= 10) digits.push_back(static_cast<NumType>(value % 10));
    return digits;
}

engine::SpriteRef GetSprite(const std::vector<NumberUIInfo>& sprites, NumType type) {
    const auto found = std::ranges::find(sprites, type, &NumberUIInfo::_type);
    return found == sprites.end() ? nullptr : found->_sprite;
}

std::vector<NumberUIInfo> CommonDigits() {
    const std::string prefix(ui::art::kDigitPrefix);
    std::vector<NumberUIInfo> sprites;
    for (int digit = 0; digit <= 9; ++digit) {
        sprites.push_back({static_cast<NumType>(digit), engine::LoadSprite(prefix + std::to_string(digit))});
    }
    sprites.push_back({NumType::Num_Comma, engine::LoadSprite(prefix + "comma")});
    return sprites;
}

}  // namespace SW
