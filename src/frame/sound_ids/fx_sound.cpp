/*
 * Turns a sound id into its printable name and the path of its recording. Ids fall into two
 * groups: instrument samples, whose texts are worked out from pitch and band through
 * DescribeSample, and effects, whose texts stand in a table here. Both lookups try the samples
 * first and the table second.
 */
#include "frame/sound_ids/fx_sound.h"

#include <string_view>

#include <fmt/format.h>

#include "frame/sound_ids/instrument_samples.h"

namespace SW {
namespace {

// One effect: `name` is the text FXSoundName returns, and `file` is the bare recording name, to
// which FXSoundPath adds folder and extension.
struct Effect {
    FXSound id;
    std::string_view name;
    std::string_view file;
};

// Found by id, so the order of rows is free. An effect id without a row gets its number as its
// name and has no path. Name and file can differ, as with Btn_Click and BT_default_down.
constexpr Effect kEffects[] = {
    {FXSound::Btn_Click, "Btn_Click", "BT_default_down"},
    {FXSound::MissNote, "MissNote", "SE_miss"},
    {FXSound::TitleBGM, "TitleBGM", "SE_TitleBGM"},
    {FXSound::MissNote_Out, "MissNote_Out", "SE_InGameMiss_NoteOut"},
    {FXSound::Ap_Use, "Ap_Use", "SE_Ap_Use"},
    {FXSound::BonusBox_Item_Get, "BonusBox_Item_Get", "SE_BonusBox_Item_Get"},
    {FXSound::BonusBox_Open, "BonusBox_Open", "SE_BonusBox_Open"},
    {FXSound::BonusTime_Get_Gold, "BonusTime_Get_Gold", "SE_BonusTime_Get_Gold"},
    {FXSound::BonusTime_Start, "BonusTime_Start", "SE_BonusTimeStart"},
    {FXSound::GetCrown_1, "GetCrown_1", "SE_GetCrown_1"},
    {FXSound::GetCrown_2, "GetCrown_2", "SE_GetCrown_2"},
    {FXSound::GetCrown_3, "GetCrown_3", "SE_GetCrown_3"},
    {FXSound::GetStar_1, "GetStar_1", "SE_GetStar_1"},
    {FXSound::GetStar_2, "GetStar_2", "SE_GetStar_2"},
    {FXSound::GetStar_3, "GetStar_3", "SE_GetStar_3"},
    {FXSound::LevelUp, "LevelUp", "SE_LevelUp"},
    {FXSound::LevelUp_NewSong, "LevelUp_NewSong", "SE_LevelUp_NewSong"},
    {FXSound::Purchase, "Purchase", "SE_Purchase"},
    {FXSound::Default_BGM, "Default_BGM", "SE_DefaultBGM"},
    {FXSound::GoodsCount, "GoodsCount", "SE_GoodsCount"},
    {FXSound::BravoEncore, "BravoEncore", "SE_bravoencore"},
    {FXSound::InGameStart, "InGameStart", "SE_Ingame_Start"},
    {FXSound::ResutBravo, "ResutBravo", "SE_Result_bravo"},
    {FXSound::ResutSpeed, "ResutSpeed", "SE_SpeedMode_Result"},
    {FXSound::ChangePhase, "ChangePhase", "SE_changePhase"},
    {FXSound::GetRuby, "GetRuby", "SE_GetRuby"},
    {FXSound::MissNote_Piano, "MissNote_Piano", "SE_miss_P"},
    {FXSound::MissNote_Out_Piano, "MissNote_Out_Piano", "SE_InGameMiss_NoteOut_P"},
    {FXSound::RankUp, "RankUp", "SE_RankUp"},
    {FXSound::GetAP, "GetAP", "SE_GetAP"},
    {FXSound::RouletStart, "RouletStart", "SE_RouletStart"},
    {FXSound::RouletStop, "RouletStop", "SE_RouletStop"},
    {FXSound::AttandenceStamp, "AttandenceStamp", "SE_AttandenceStamp"},
};

const Effect* FindEffect(FXSound sound) {
    for (const Effect& effect : kEffects) {
        if (effect.id == sound) return &effect;
    }
    return nullptr;
}

}  // namespace

std::string FXSoundName(FXSound sound) {
    // None and Max have neither a sample nor a row, so without these two lines they would come out
    // as numbers.
    if (sound == FXSound::None) return "None";
    if (sound == FXSound::Max) return "Max";
    if (const auto sample = DescribeSample(sound)) return SampleMemberName(*sample);
    const Effect* effect = FindEffect(sound);
    // For example, 604 lies past Max and gives "604".
    return effect ? std::string(effect->name) : fmt::to_string(static_cast<int>(sound));
}

std::optional<std::string> FXSoundPath(FXSound sound) {
    // Sample paths carry no folder, unlike those of effects, so the caller has to know which
    // instrument's folder applies.
    if (const auto sample = DescribeSample(sound)) return SampleFileName(*sample) + ".ogg";
    if (const Effect* effect = FindEffect(sound)) return fmt::format("Sound/Common/{}.ogg", effect->file);
    return std::nullopt;
}

}  // namespace SW
