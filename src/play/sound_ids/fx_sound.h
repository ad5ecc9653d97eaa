// The ids of all sounds, with their names and the paths of their recordings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace SW {

// Charts store these numbers.
enum class FXSound : std::int32_t {
    None = 0,
    Btn_Click = 1,
    MissNote = 2,

    // The instrument samples. Only the ends of each run are spelled out; instrument_samples.h computes the others.
    C0 = 3,
    D0,
    F0,
    G0,
    A0,
    B0,
    E0_100,
    E0_110,
    E0_120,
    E0_127,
    C1_1 = 13,
    D1Sharp_4 = 28,
    E1_1 = 29,
    C5_11 = 523,
    C5Sharp_1 = 524,
    C6_4 = 571,

    TitleBGM = 572,
    MissNote_Out,
    Ap_Use,
    BonusBox_Item_Get,
    BonusBox_Open,
    BonusTime_Get_Gold,
    BonusTime_Start,
    GetCrown_1,
    GetCrown_2,
    GetCrown_3,
    GetStar_1,
    GetStar_2,
    GetStar_3,
    LevelUp,
    LevelUp_NewSong,
    Purchase,
    Default_BGM,
    GoodsCount,
    BravoEncore,
    InGameStart,
    ResutBravo,
    ResutSpeed,
    ChangePhase,
    GetRuby,
    MissNote_Piano,
    MissNote_Out_Piano,
    RankUp,
    GetAP,
    RouletStart,
    RouletStop,
    AttandenceStamp,
    Max
};

// The id `offset` places further on, as from GetStar_1 to the n-th star.
constexpr FXSound operator+(FXSound sound, int offset) {
    return static_cast<FXSound>(static_cast<int>(sound) + offset);
}

// "GetRuby" or "A1Sharp_6"; the number for a value that is no member.
std::string FXSoundName(FXSound sound);

// "Sound/Common/SE_GetRuby.ogg" for an effect, "A#1 91-100.ogg" for an instrument sample, else nothing.
// The extension is part of the name only: resources are found without it.
std::optional<std::string> StoredSoundPath(FXSound sound);

}  // namespace SW
