/*
 * Loads the sprites of a numbered note skin and keeps one choice of skin for the program. Loading
 * and choosing are separate: LoadNoteSkinGroup returns a group without storing it, and a caller
 * puts it into the optional that SelectNoteSkinGroup hands out by reference. IsChangedNoteSkin
 * then tells whether the chosen index has moved away from that group.
 */
#include "play/notes/skin_utility.h"

#include <string>

#include "base/text/format.h"
#include "frame/vocabulary.h"

namespace SW {
namespace {

constexpr int kHitFrames = 4;

// One shared instance, reached through Global, so both accessors below see the same choice.
struct SkinChoice {
    int index = SkinUtility::DefaultSkinIndex;
    std::optional<SkinUtility::NoteSkinGroup> group;
};

SkinUtility::NoteSkin LoadWithHitFrames(std::string_view file, int index) {
    SkinUtility::NoteSkin skin{SkinUtility::LoadSkinSprite(file, index), {}};
    // Frames count from 1 and take two digits: "ShortNote" asks for ShortNote_sucess_01 to
    // ShortNote_sucess_04.
    for (int frame = 1; frame <= kHitFrames; ++frame) {
        skin.NoteBase_Success.push_back(
            SkinUtility::LoadSkinSprite(base::Format("{0}_sucess_{1:D2}", file, frame), index));
    }
    return skin;
}

}  // namespace

engine::SpriteRef SkinUtility::LoadSkinSprite(std::string_view file, int index) {
    return engine::LoadSprite(base::Format("GameMode/Note/Skin_{0}/{1}", index, file));
}

SkinUtility::NoteSkinGroup SkinUtility::LoadNoteSkinGroup(int index) {
    const auto load = [index](std::string_view file) { return LoadSkinSprite(file, index); };
    // Designated initialisers must keep the order in which the fields are declared. NoteBase_Dot
    // is not loaded and keeps its default.
    return {.Index = index,
            .TapNoteInfo = LoadWithHitFrames("ShortNote", index),
            .LongNoteInfo = {.NoteBase_Start = load("LongNote_start"),
                             .NoteBaseTop_Normal = load("LongNote_top"),
                             .NoteBaseCenter_Normal = load("LongNote"),
                             .NoteBaseBottom_Normal = load("LongNote_bottom"),
                             .NoteBaseTop_Success = load("LongNote_sucess_top"),
                             .NoteBaseCenter_Success = load("LongNote_sucess"),
                             .NoteBaseBottom_Success = load("LongNote_sucess_bottom"),
                             .NotePressTop = load("LongNote_touch_top"),
                             .NotePressCenter = load("LongNote_touch"),
                             .NotePressBottom = load("LongNote_touch_bottom")},
            .StartNoteInfo = LoadWithHitFrames("ShortNote_start", index),
            .MissNoteInfo = {load("ShortNote_miss")},
            .BonusNoteInfo = {load("BonusNote")}};
}

int& SkinUtility::SelectSkinIndex() {
    return Global<SkinChoice>().index;
}

std::optional<SkinUtility::NoteSkinGroup>& SkinUtility::SelectNoteSkinGroup() {
    return Global<SkinChoice>().group;
}

bool SkinUtility::IsChangedNoteSkin() {
    const auto& group = SelectNoteSkinGroup();
    // With no group loaded the default index stands in: choosing 2 gives 0 != 2, a change, while
    // choosing 0 gives none.
    return (group ? group->Index : DefaultSkinIndex) != SelectSkinIndex();
}

}  // namespace SW
