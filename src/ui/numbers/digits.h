// Numbers as rows of digit sprites.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"

namespace SW {

enum class NumType { Num_0, Num_1, Num_2, Num_3, Num_4, Num_5, Num_6, Num_7, Num_8, Num_9, Num_Comma, Num_Max };

enum class ScoreAlign { Align_Left, Align_Center, Align_Right };

struct NumberUIInfo {
    NumType _type = NumType::Num_Max;
    engine::SpriteRef _sprite;
};

inline constexpr int kDigitsPerGroup = 3;

// From the ones digit up. A negative number has none, and so has 0 unless it is to be shown.
std::vector<NumType> DigitsOf(int value, bool viewZero);

constexpr int GetCommaCount(int digits) {
    return digits > 0 ? (digits - 1) / kDigitsPerGroup : 0;
}

// Null when the list has none of that type.
engine::SpriteRef GetSprite(const std::vector<NumberUIInfo>& sprites, NumType type);

// The ten digits and the comma of the common art.
std::vector<NumberUIInfo> CommonDigits();

}  // namespace SW
