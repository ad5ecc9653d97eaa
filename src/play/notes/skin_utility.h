// Note skins: the sets of sprites under "GameMode/Note/Skin_<index>/".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/images/sprite.h"

namespace SW {

class SkinUtility {
public:
    // Any sprite may be null, and only some kinds of note have hit frames.
    struct NoteSkin {
        engine::SpriteRef NoteBase_Normal;
        std::vector<engine::SpriteRef> NoteBase_Success;
    };
    struct LongNoteSkin {
        engine::SpriteRef NoteBase_Start, NoteBase_Dot;
        engine::SpriteRef NoteBaseTop_Normal, NoteBaseCenter_Normal, NoteBaseBottom_Normal;
        engine::SpriteRef NoteBaseTop_Success, NoteBaseCenter_Success, NoteBaseBottom_Success;
        engine::SpriteRef NotePressTop, NotePressCenter, NotePressBottom;
    };
    struct NoteSkinGroup {
        int Index = 0;
        NoteSkin TapNoteInfo;
        LongNoteSkin LongNoteInfo;
        NoteSkin StartNoteInfo, MissNoteInfo, BonusNoteInfo;
    };

    static constexpr int DefaultSkinIndex = 0;

    static NoteSkinGroup LoadNoteSkinGroup(int index);
    static engine::SpriteRef LoadSkinSprite(std::string_view file, int index);

    static int& SelectSkinIndex();
    static std::optional<NoteSkinGroup>& SelectNoteSkinGroup();
    // Whether the selected index is not that of the loaded group.
    static bool IsChangedNoteSkin();
};

}  // namespace SW
