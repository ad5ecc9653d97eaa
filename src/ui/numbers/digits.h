// Numbers as rows of digit sprites.
#pragma once

#include <vector>

#include "engine/draw/images/sprite.h"

namespace SW {

enum class NumType { Num_0, Num_1, Num_2, Num_3, Num_4, Num_5, Num_6, Num_7, Num_8, Num_9, Num_Comma, Num_Max };

enum class ScoreAlign { Align_Left, Align_Center, Align_Right };

struct NumberUIInfo {
    NumType _type = NumType::Num_Max;
    engine::SpriteRef _sprite;
};

inline constexpr int kDigitsPerGroup = 3;

// The number of digits. A negative number has none, and so has 0 unless it is to be shown.
int GetLength(int value, bool viewZero);
// The digit at `position` from the left of a number of that length.
NumType GetValue(int value, int length, int position);
// From the ones digit up.
std::vector<NumType> DigitsOf(int value, bool viewZero);

constexpr int GetCommaCount(int digits) {
    return digits > 0 ? (digits - 1) / kDigitsPerGroup : 0;
}

// Null when the list has none of that type.
const NumberUIInfo* GetNumberInfo(const std::vector<NumberUIInfo>& sprites, NumType type);
inline bool ValidInfo(const std::vector<NumberUIInfo>& sprites, NumType type) {
    return GetNumberInfo(sprites, type) != nullptr;
}
// Null likewise.
engine::SpriteRef GetSprite(const std::vector<NumberUIInfo>& sprites, NumType type);

// The ten digits and the comma of the common art.
std::vector<NumberUIInfo> CommonDigits();

}  // namespace SW
