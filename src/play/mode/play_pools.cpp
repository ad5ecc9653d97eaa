/*
 * Gives each pool its counts and its hooks. Fill matches a pool with its template, parent and
 * first count, and FillPool installs the hooks that all of them share: an object is made inactive,
 * switched on when taken and off when released. Note pools also hand each taken note its own
 * wrapper.
 */
#include "play/mode/play_pools.h"

#include "play/notes/guitar_note_base.h"

namespace SW::Mode::Guitar {
namespace {

template <class T>
struct PoolRecipe {
    // The recipe only refers to the pool and the template, so it serves for the length of a call.
    ObjectPool<Ref<T>>& pool;
    const engine::Template& prefab;
    Ref<Object> parent;
    int initialCount;
};

template <class T>
void FillPool(const PoolRecipe<T>& recipe, int expandCount, const Callback<T&>& made = {}) {
    auto& pool = recipe.pool;
    pool.InitializeCreateCount = recipe.initialCount;
    pool.ExpandCreateCount = expandCount;
    pool.OnTake = [](Ref<T> taken) { taken->Owner().SetActive(true); };
    pool.OnRelease = [](Ref<T> released) { released->Owner().SetActive(false); };
    pool.OnObjectDestroy = [](Ref<T> dropped) { dropped->Owner().Destroy(); };
    // Template, parent and `made` are copied, because the pool keeps this function after the
    // recipe is gone.
    pool.SetOnCreate([prefab = recipe.prefab, parent = recipe.parent, made] {
        const Ref<T> copy = engine::Instantiate<T>(prefab, parent);
        copy->Owner().SetActive(false);
        made(*copy);
        return copy;
    });
}

}  // namespace

void PlayPools::Fill(const NotePoolParts& parts, std::optional<int> bonusTiles, const Callback<GuitarNoteBase&>& wire) {
    const auto notes = [&](const PoolRecipe<GuitarNoteBase>& recipe) {
        // With its wrapper the note can return itself: NoteField calls ReleaseWrapper without
        // knowing the pool.
        recipe.pool.OnTakeWrapper = [](const NotePool::Wrapper& taken) { taken.Value->SetNoteWrapper(taken); };
        FillPool(recipe, parts._extendCreateCount, wire);
    };
    const auto images = [](const PoolRecipe<engine::Image>& recipe) { FillPool(recipe, 1); };

    notes({_startNotePool, parts._startNotePrefab, parts._startNoteParent, parts._startNoteCreateCount});
    notes({_bonusBoxNotePool, parts._bonusBoxNotePrefab, parts._bonusBoxNoteParent, parts._bonusBoxNoteCreateCount});
    // The icons start with the same count as the box notes.
    images({_bonusBoxIconPool, parts._bonusBoxIconPrefab, parts._bonusBoxIconParent, parts._bonusBoxNoteCreateCount});
    notes({_tapNotePool, parts._tapNotePrefab, parts._tapNoteParent, parts._tapNoteCreateCount});
    notes({_longNotePool, parts._longNotePrefab, parts._longNoteParent, parts._longNoteCreateCount});
    notes({_missNotePool, parts._missNotePrefab, parts._missNoteParent, parts._missNoteCreateCount});
    if (bonusTiles) {
        // A value of 40 gives both bonus pools a first count of 40, one icon for each gold tile.
        notes({_bonusNotePool, parts._bonusNotePrefab, parts._bonusNoteParent, *bonusTiles});
        images({_bonusPointPool, parts._bonusPointPrefab, parts._bonusPointParent, *bonusTiles});
    }
    images({_tabNoteHitEffectPool, parts._noteHitEffectPrefab, parts._noteHitEffectParent,
            parts._noteHitEffectPoolCreateCount});
}

}  // namespace SW::Mode::Guitar
