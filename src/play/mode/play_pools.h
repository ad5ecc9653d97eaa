// The pools from which a run takes its notes and flying icons.
#pragma once

#include <optional>

#include "engine/draw/images/image.h"
#include "frame/behaviour/object_pool.h"
#include "play/mode/play_field_parts.h"

namespace SW::Mode::Guitar {

class GuitarNoteBase;

using NotePool = ObjectPool<Ref<GuitarNoteBase>>;
using ImagePool = ObjectPool<Ref<engine::Image>>;

struct PlayPools {
    NotePool _startNotePool, _tapNotePool, _longNotePool, _missNotePool, _bonusNotePool, _bonusBoxNotePool;
    ImagePool _bonusBoxIconPool, _bonusPointPool, _tabNoteHitEffectPool;

    // `wire` sees every note once, when it is made. Without `bonusTiles` there are no pools for bonus time.
    void Fill(const NotePoolParts& parts, std::optional<int> bonusTiles, const Callback<GuitarNoteBase&>& wire);
};

}  // namespace SW::Mode::Guitar
