/*
 * Plays song previews on the sound manager's music source and prices a continue. A request ends
 * the pending load and the current preview, then takes the clip from the cache or starts loading
 * it; both ways meet in one handler that starts the clip, keeps it and reports its length. A
 * missing clip leads to an offer to open the store page and quit.
 */
#include "play/sound/guitar_game_mode_utililty.h"

#include <fmt/format.h>

#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/preference_data_utility.h"
#include "engine/application.h"
#include "frame/boot/game_manager.h"
#include "frame/resources/resource_load.h"
#include "play/sound/sound_manager.h"
#include "ui/message/message_box_utility.h"

namespace SW::Mode::Guitar {
namespace {

Ref<engine::AudioSource> MusicSource() {
    const Ref<SoundManager> service = SoundManager::Instance();
    return service ? service->GlobalBGM() : nullptr;
}

void StartPreview(const engine::AudioClipPtr& clip, bool isLoop) {
    engine::AudioSource& source = *MusicSource();
    source.SetClip(clip);
    source.SetLoop(isLoop);
    source.Play();
}

void OfferNewVersion() {
    SWUtility::MessageBoxUtility::MessageBoxConfirmCancel(
        SWUtility::LanguageUtility::GetDescription("NEW_VERSION_MSG"), [] {
            engine::application::OpenAddress(SWUtility::PreferenceDataUtility::MarketUrl());
            engine::application::Quit();
        });
}

}  // namespace

// The price grows by the base with every continue used: at a base of 10, counts 0, 1 and 2 cost
// 10, 20 and 30.
int GuitarGameModeUtililty::ContinueNeedGoods(int continueCount) {
    return SWUtility::KeyValueInfoUtility::GetValue<int>("INGAME_CONTINUE_RUBY") * (continueCount + 1);
}

engine::AudioClipPtr GuitarGameModeUtililty::GetPrevMusic(int musicIndex) const {
    const auto cached = _prevMusicClips.find(musicIndex);
    return cached == _prevMusicClips.end() ? nullptr : cached->second;
}

void GuitarGameModeUtililty::PlayPrevMusic(int musicIndex, bool isLoop, const Callback<float>& callback) {
    // The pending load is ended first, or a clip requested earlier could arrive later and replace
    // the new song.
    _prevMusicCoroutine.Stop();
    StopPrevMusic();
    const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song) return;
    // With a cached clip the callback runs before this method returns.
    if (const engine::AudioClipPtr cached = GetPrevMusic(musicIndex)) {
        return OnPrevMusicLoaded(musicIndex, isLoop, callback, cached);
    }
    _prevMusicCoroutine = GameManager::Instance()->StartRoutine(SWUtility::ResourceLoad::LoadAsync<engine::AudioClip>(
        fmt::format("{}/{}/{}_prev", MEDIA_RESOUCE_PATH, song->PrevMusicBundleName, song->MusicFileName),
        std::bind_front(&GuitarGameModeUtililty::OnPrevMusicLoaded, this, musicIndex, isLoop, callback)));
}

void GuitarGameModeUtililty::OnPrevMusicLoaded(int musicIndex, bool isLoop, const Callback<float>& callback,
                                               const engine::AudioClipPtr& clip) {
    if (clip) {
        StartPreview(clip, isLoop);
        _prevMusicClips[musicIndex] = clip;
    } else {
        OfferNewVersion();
    }
    callback(clip ? clip->Length() : 0);
}

void GuitarGameModeUtililty::StopPrevMusic() {
    const Ref<engine::AudioSource> source = MusicSource();
    // The clip doubles as the sign that a preview is set, so a second stop does nothing.
    if (!source || !source->Clip()) return;
    source->Stop();
    source->SetClip(nullptr);
}

void GuitarGameModeUtililty::ClearPrecvMusicData() {
    // Unloading needs each clip's path, so it comes before the map is emptied.
    for (const auto& [song, clip] : _prevMusicClips) Global<engine::Resources>().Unload(clip->path);
    _prevMusicClips.clear();
    // A load still under way would otherwise put its clip into the emptied cache.
    _prevMusicCoroutine.Stop();
}

}  // namespace SW::Mode::Guitar
