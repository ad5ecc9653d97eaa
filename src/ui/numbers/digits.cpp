/*
 * Splits numbers into decimal digits and finds the sprites for them. DigitsOf gets the length
 * first and then reads the digits from the right, so a length of 0 gives an empty list, which the
 * displays take as nothing to show.
 */
#include "ui/numbers/digits.h"

#include <algorithm>
#include <string>

#include "ui/theme/art.h"

namespace SW {

int GetLength(int value, bool viewZero) {
    int length = value == 0 && viewZero ? 1 : 0;
    for (; value > 0; value /= 10) ++length;
    return length;
}

NumType GetValue(int value, int length, int position) {
    // Drops the digits to the right of the wanted one: for 1234 and position 1, two divisions
    // leave 12, whose last digit is 2.
    for (int place = length - 1; place > position; --place) value /= 10;
    // Relies on Num_0 to Num_9 having the values 0 to 9.
    return static_cast<NumType>(value % 10);
}

std::vector<NumType> DigitsOf(int value, bool viewZero) {
    const int length = GetLength(value, viewZero);
    std::vector<NumType> digits;
    for (int position = length - 1; position >= 0; --position) digits.push_back(GetValue(value, length, position));
    return digits;
}

const NumberUIInfo* GetNumberInfo(const std::vector<NumberUIInfo>& sprites, NumType type) {
    // With duplicates the first entry wins.
    const auto found = std::ranges::find(sprites, type, &NumberUIInfo::_type);
    return found == sprites.end() ? nullptr : &*found;
}

engine::SpriteRef GetSprite(const std::vector<NumberUIInfo>& sprites, NumType type) {
    return ValidInfo(sprites, type) ? GetNumberInfo(sprites, type)->_sprite : nullptr;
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
