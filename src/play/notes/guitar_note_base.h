// What all notes share: moving down a lane, being judged once, and the hit and miss animations.
#pragma once

#include <vector>

#include "engine/collision/collider.h"
#include "engine/draw/images/sprite_renderer.h"
#include "frame/behaviour/object_pool.h"
#include "play/notes/note_records.h"
#include "play/notes/skin_utility.h"
#include "play/touch/object_input_base.h"

namespace SW::Mode::Guitar {

class GuitarNoteBase : public ObjectInputBase {
public:
    // Normal is pending; JudgeMentOut has passed its window untouched.
    enum class NoteStateType { None, Normal, Hit, JudgeMentOut };
    using Wrapper = ObjectPoolWrapper<Ref<GuitarNoteBase>>;
    using Renderer = Ref<engine::SpriteRenderer>;

    // A tile of 240 ticks, in world units.
    static constexpr Vec2 kTileSize{1.8f, 3.22f};

    explicit GuitarNoteBase(GuitarNoteType type) : _noteType(type) {}

    int Index() const { return _noteIndex; }
    SWUtility::NoteLine Line() const { return _noteLine; }
    GuitarNoteType NoteType() const { return _noteType; }
    NoteStateType NoteState() const { return _noteState; }
    // Its origin is the middle of the note's foot.
    Ref<Object> NoteGroup() const { return _noteGroup; }
    int BaseStartTick() const { return _baseStartTick; }
    int BaseEndTick() const { return _baseEndTick; }
    const std::vector<GuitarSoundInfo>& SoundInfoList() const { return _soundInfoList; }
    // The hit tick on the clock, and the length in ticks.
    int NoteStartTick() const { return _noteStartTick; }
    int NoteLength() const { return static_cast<int>(_noteTickLength); }
    int ScorePoint() const { return _scorePoint; }
    bool IsJudgeMentValid() const;
    bool IsStartNote() const { return _isStartNote; }
    bool IsInput() const { return _input; }
    // Whether its top is more than a tile below the judgement line.
    virtual bool IsNoteEnd() const;

    // Places a note that was taken from its pool.
    void StartNote(const NoteSpawn& spawn);
    // Follows the clock; this may judge the note out, or let auto-play press it.
    virtual void UpdateMove(float playTime, const NoteTiming& timing);
    // Judges the note, if it is valid and has not been judged.
    void SetJudgeMent(bool judgeMentOut);

    virtual void Initialize();
    virtual void SetBpm(float bpm, bool isChange, const NoteTiming& timing);
    virtual void SetSkin(const SkinUtility::NoteSkinGroup& /*skin*/) {}
    virtual void SetGamePlayStartNote(bool active) { _isStartNote = active; }
    // Makes a judged note pending again, for a continue.
    virtual void SetRestart() { _noteState = NoteStateType::Normal; }
    virtual void SetMute(bool mute) { _isMute = mute; }
    virtual void SetNoteWrapper(const Wrapper& wrapper) { _noteWrapper = wrapper; }
    // Back to its pool; a note without one is destroyed.
    virtual void ReleaseWrapper();
    virtual void SetGameState(SWUtility::BGMState state) { _gameState = state; }
    virtual void SetNoteState(NoteStateType state) { _noteState = state; }
    virtual void SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut);
    virtual void SetJudgeMentValid(bool active);

    Ref<Object> InputObject() const override;
    bool ValidInputDown() const override;
    void InputDown(Vec2 pos) override;

    GuitarJudgeMentCallback _judgeMentCallback;
    GuitarDefaultJudgeMentCallback _judgeMentDefaultCallback;

    // What moves, and the part of it that is stretched to the note's length.
    Ref<Object> _noteGroup, _noteScalePositionGroup;
    // The one that a touch switches off, and the one under whose object the note is registered.
    Ref<engine::Collider> _colliderObj, _collider;
    // What fades, hides and blinks as a whole.
    std::vector<Renderer> _notes;
    Ref<engine::SortingGroup> _sortingGroup;
    float _baseNoteHeight = kTileSize.y;
    Renderer _baseNote_Normal;
    engine::SpriteRef _baseNote_NormalSprite;
    // The hit animation, and the seconds for which each of its frames shows.
    std::vector<engine::SpriteRef> _baseNote_SuccessAniSprites;
    std::vector<float> _baseSuccessSpritesAniDelay;

protected:
    static bool IsHit(SWUtility::JudgeMent judgeMent, bool judgeMentOut);

    float LengthInTiles() const { return _noteTickLength / kTileTicks; }
    // The vertical scale of a tile-high sprite that fills the note between two end caps.
    float ScaleBetweenCaps(float topCap, float bottomCap) const;
    NoteReport Report(GuitarNoteType type, Ref<Object> pos) const;

    // A sample that starts `ticks` from now, at the present tempo. It outlives the note.
    void PlaySample(const GuitarSoundInfo& sample, float ticks) const;
    void PlaySamples() const;

    void ApplySkin(const SkinUtility::NoteSkin& skin);
    // Ends a blink, and leaves the renderers opaque and either shown or hidden.
    void ResetRenderers(bool shown);
    void SetNotesAlpha(float alpha) const;
    void StartBlink();
    Routine DefaultHitAnimation();

    float _noteTickLength = 0;
    float _noteHeight = 0;
    NoteTiming _timing;
    SWUtility::JudgeMent _judgeMent = SWUtility::JudgeMent::Miss;
    // Its samples have been played.
    bool _isMute = false;

private:
    Routine JudgeMentOutAnimation();

    GuitarNoteType _noteType;
    int _noteIndex = 0;
    int _baseStartTick = 0;
    int _baseEndTick = 0;
    int _noteStartTick = 0;
    int _scorePoint = 0;
    std::vector<GuitarSoundInfo> _soundInfoList;
    SWUtility::NoteLine _noteLine = SWUtility::NoteLine::None;
    Vec3 _noteStartPos{0}, _noteEndPos{0};

    NoteStateType _noteState = NoteStateType::None;
    SWUtility::BGMState _gameState = SWUtility::BGMState::State_None;
    bool _judgeMentValid = false;
    // It has been judged, by a touch or by time.
    bool _input = false;
    bool _isStartNote = false;
    Wrapper _noteWrapper;
    RoutineHandle _judgeMentOutCoroutine;
};

}  // namespace SW::Mode::Guitar
