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

// The instrument samples, by note and velocity band: A1Sharp_6. instrument_samples.h finds them by pitch.
// clang-format off
#define BANDS_4(note) note##_1, note##_2, note##_3, note##_4
#define BANDS_11(note) BANDS_4(note), note##_5, note##_6, note##_7, note##_8, note##_9, note##_10, note##_11
    C0, D0, F0, G0, A0, B0, E0_100, E0_110, E0_120, E0_127,
    BANDS_4(C1), BANDS_4(C1Sharp), BANDS_4(D1), BANDS_4(D1Sharp),
    BANDS_11(E1), BANDS_11(F1), BANDS_11(F1Sharp), BANDS_11(G1), BANDS_11(G1Sharp), BANDS_11(A1),
    BANDS_11(A1Sharp), BANDS_11(B1), BANDS_11(C2), BANDS_11(C2Sharp), BANDS_11(D2), BANDS_11(D2Sharp),
    BANDS_11(E2), BANDS_11(F2), BANDS_11(F2Sharp), BANDS_11(G2), BANDS_11(G2Sharp), BANDS_11(A2),
    BANDS_11(A2Sharp), BANDS_11(B2), BANDS_11(C3), BANDS_11(C3Sharp), BANDS_11(D3), BANDS_11(D3Sharp),
    BANDS_11(E3), BANDS_11(F3), BANDS_11(F3Sharp), BANDS_11(G3), BANDS_11(G3Sharp), BANDS_11(A3),
    BANDS_11(A3Sharp), BANDS_11(B3), BANDS_11(C4), BANDS_11(C4Sharp), BANDS_11(D4), BANDS_11(D4Sharp),
    BANDS_11(E4), BANDS_11(F4), BANDS_11(F4Sharp), BANDS_11(G4), BANDS_11(G4Sharp), BANDS_11(A4),
    BANDS_11(A4Sharp), BANDS_11(B4), BANDS_11(C5),
    BANDS_4(C5Sharp), BANDS_4(D5), BANDS_4(D5Sharp), BANDS_4(E5), BANDS_4(F5), BANDS_4(F5Sharp),
    BANDS_4(G5), BANDS_4(G5Sharp), BANDS_4(A5), BANDS_4(A5Sharp), BANDS_4(B5), BANDS_4(C6),
#undef BANDS_11
#undef BANDS_4
    // clang-format on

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

static_assert(static_cast<int>(FXSound::A1Sharp_6) == 100 && static_cast<int>(FXSound::C6_4) == 571);

// The id `offset` places further on, as from GetStar_1 to the n-th star.
constexpr FXSound operator+(FXSound sound, int offset) {
    return static_cast<FXSound>(static_cast<int>(sound) + offset);
}

// "GetRuby" or "A1Sharp_6"; the number for a value that is no member.
std::string FXSoundName(FXSound sound);

// "Sound/Common/SE_GetRuby.ogg" for an effect, "A#1 91-100.ogg" for an instrument sample, else nothing.
// The extension is part of the name only: resources are found without it.
std::optional<std::string> FXSoundPath(FXSound sound);

}  // namespace SW
