// The song previews of the lobby lists, and the price of a continue.
#pragma once

#include <map>
#include <string_view>

#include "engine/audio/audio.h"
#include "frame/vocabulary.h"

namespace SW::Mode::Guitar {

class GuitarGameModeUtililty {
public:
    static constexpr int STANDARD_BPM = 80;
    static constexpr int STANDARD_NOTE_LENGTH = 240;
    static constexpr std::string_view MODE_MIDI_RESOURCE_PATH = "GuitarMode";
    static constexpr std::string_view MEDIA_RESOUCE_PATH = "Media";

    static GuitarGameModeUtililty& Instance() { return Global<GuitarGameModeUtililty>(); }

    // In rubies; `continueCount` is the number of continues already used in the run.
    static int ContinueNeedGoods(int continueCount);

    // The cached preview, or null.
    engine::AudioClipPtr GetPrevMusic(int musicIndex) const;
    // The callback gets the preview's length in seconds, or 0 when it is missing; for an unknown song it is not called.
    void PlayPrevMusic(int musicIndex, bool isLoop, const Callback<float>& callback);
    // Leaves a pending load alone.
    void StopPrevMusic();
    void ClearPrecvMusicData();

private:
    void OnPrevMusicLoaded(int musicIndex, bool isLoop, const Callback<float>& callback,
                           const engine::AudioClipPtr& clip);

    std::map<int, engine::AudioClipPtr> _prevMusicClips;
    RoutineHandle _prevMusicCoroutine;
};

}  // namespace SW::Mode::Guitar
