// The rows of the song, song-group and theme tables.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/record.h"
#include "data/csv/csv_column.h"
#include "data/language/language_type.h"
#include "data/tables/instrument_type.h"

namespace SWUtility {

enum class StageType { None, Stage, Special };
enum class MusicOptionType { None, Stage_Normal, Stage_Secret, Special_Highlight_Inactive, Special_Highlight_Active };
enum class UnLockType { None, Star, Crown, Gold, Ruby };
// Any other number keeps the chart's lanes as they are.
enum class NoteMirrorType { Note_Mirror_Shift, Note_Mirror_Reverse };

}  // namespace SWUtility

namespace SW {

struct MusicInfoCSVData {
    // From 1, and equal to the row's position.
    int Index = 0;
    bool Use = false;
    SWUtility::StageType StageType{};
    // The number shown in the song's list.
    int StageNum = 0;
    int Level = 0;
    // The tempo of each speed step; every step after them adds AddBpm.
    std::vector<float> BpmStep;
    float AddBpm = 0;
    LocalisedCells Artists, Titles;
    // Names the chart and the preview.
    std::string MusicFileName;
    SWUtility::NoteMirrorType MirrorOption{};
    std::string PrevMusicBundleName;
    InstrumentType instrumentType{};
    // The most experience that one run can give.
    int ExpLimit = 0;
    int BonusTiles = 0;
    std::vector<int> BonusBoxList;
    SWUtility::MusicOptionType OptionType{};
    SWUtility::UnLockType UnlockType{};
    int UnlockCount = 0;
    int AlbumIndex = 0;
    int ThemaIndex = 0;
    // Above 0: the home page may feature this special song.
    int SpecialFeatured = 0;

    // In the language of the options.
    std::string Artist() const { return Artists.Current(); }
    std::string Title() const { return Titles.Current(); }
    // "3. Minuet in G", or "S1. Gymnopédie" for a special song.
    std::string NumberedTitle() const;
    float StartBpm() const { return BpmOfStep(0); }
    float StartEndlessModeBpm() const { return BpmOfStep(3); }
    bool IsSecret() const { return OptionType == SWUtility::MusicOptionType::Stage_Secret; }

    void Members(auto& visit) {
        using SWUtility::kByNumber;
        visit("Index", Index);
        visit("Use", Use);
        visit("StageType", StageType, kByNumber);
        visit("StageNum", StageNum);
        visit("Level", Level);
        visit("BpmStep", BpmStep);
        visit("AddBpm", AddBpm);
        Artists.Columns("Artist", visit);
        Titles.Columns("Title", visit);
        visit("MusicFileName", MusicFileName);
        visit("MirrorOption", MirrorOption, kByNumber);
        visit("PrevMusicBundleName", PrevMusicBundleName);
        visit("GuitarType", instrumentType, kByNumber);
        visit("ExpLimit", ExpLimit);
        visit("BonusTiles", BonusTiles);
        visit("BonusBoxList", BonusBoxList);
        visit("OptionType", OptionType, kByNumber);
        visit("UnlockType", UnlockType, kByNumber);
        visit("UnlockCount", UnlockCount);
        visit("AlbumIndex", AlbumIndex);
        visit("Thema", ThemaIndex);
        visit("SpecialFeatured", SpecialFeatured);
    }

private:
    float BpmOfStep(std::size_t step) const { return step < BpmStep.size() ? BpmStep[step] : 0; }
};

struct MusicGroupCSVData {
    // The row's position from 1, and the player level that opens the group.
    int Index = 0;
    bool Use = false;
    std::vector<int> MusicIndex;
    RECORD(Index, Use, MusicIndex)
};

struct MusicThemaInfoCSVData {
    struct ColorKey {
        // From 0 to 1.
        float time = 0;
        base::Color color;
    };
    struct StepColorInfo {
        std::vector<ColorKey> colorKeys;
    };
    static constexpr std::size_t kSteps = 3, kKeys = 4;

    int Index = 0;
    std::string BundleName;
    std::string FileName;
    // In percent.
    std::vector<float> _gradientPos;
    // By speed step, then by key: red, green, blue and an optional alpha, each from 0 to 255.
    std::array<std::array<std::vector<int>, kKeys>, kSteps> _gradientColor;

    // The background gradient of each speed step.
    std::vector<StepColorInfo> StepColorInfos() const;
    // Opaque black for fewer than three numbers.
    static base::Color ConvertToColor(const std::vector<int>& numbers);

    void Members(auto& visit) {
        visit("Index", Index);
        visit("BundleName", BundleName);
        visit("FileName", FileName);
        visit("Gradient", _gradientPos);
        for (std::size_t step = 0; step < kSteps; ++step) {
            for (std::size_t key = 0; key < kKeys; ++key) visit(ColorColumn(step, key), _gradientColor[step][key]);
        }
    }

private:
    static std::string ColorColumn(std::size_t step, std::size_t key);
};

}  // namespace SW
