/*
 * Starts a song's preview and polls the shared music source to learn when it has run out. The
 * start callback replaces the polling routine, and that routine reports the end and then stops the
 * preview.
 */
#include "lobby/songs/previewing_list.h"

#include "engine/audio/audio_source.h"
#include "play/sound/guitar_game_mode_utililty.h"
#include "play/sound/sound_manager.h"

namespace SW {
namespace {

using Mode::Guitar::GuitarGameModeUtililty;

constexpr float kPreviewCheckSeconds = 0.2f;

bool IsPreviewSounding() {
    // A missing manager, source or clip counts as silence, which ends the polling.
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<engine::AudioSource> source = sound ? sound->GlobalBGM() : nullptr;
    return source && source->Clip() && source->IsPlaying();
}

}  // namespace

void SongPreview::Play(Component& owner, int musicIndex, Callback<bool> playing) {
    const auto started = [this, &owner, playing = std::move(playing)](float /*length*/) {
        // The clip takes a moment to load, in which the list may have been left.
        if (!owner.IsActiveAndEnabled()) return Stop();
        playing(true);
        // Just one handle is kept, so an earlier poll is stopped first; otherwise it would go on
        // and report an end of its own.
        _prevMusicCheckCoroutine.Stop();
        _prevMusicCheckCoroutine = owner.StartRoutine(CheckPrevMusic(playing));
    };
    GuitarGameModeUtililty::Instance().PlayPrevMusic(musicIndex, /*isLoop=*/false, Tie(owner, started));
}

void SongPreview::Stop() {
    GuitarGameModeUtililty::Instance().StopPrevMusic();
    _prevMusicCheckCoroutine.Stop();
}

Routine SongPreview::CheckPrevMusic(Callback<bool> playing) {
    while (IsPreviewSounding()) co_await Seconds(kPreviewCheckSeconds);
    // Reported before Stop, because Stop also stops the handle of this very routine.
    playing(false);
    Stop();
}

}  // namespace SW
