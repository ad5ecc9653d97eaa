// Loading a song into the play mode, and freeing it again.
#include <algorithm>
#include <utility>

#include "base/json/json.h"
#include "base/text/format.h"
#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/lookups/music_thema_info_utility.h"
#include "data/player/data_manager.h"
#include "engine/draw/images/atlas_pages.h"
#include "engine/draw/screen/camera.h"
#include "engine/input/input.h"
#include "frame/resources/resource_load.h"
#include "play/clock/guitar_game_mode_settings.h"
#include "play/hud/ingame_bg_ui.h"
#include "play/hud/note_score_ui.h"
#include "play/hud/play_score_ui.h"
#include "play/mode/guitar_game_mode.h"
#include "play/mode/lane_keys.h"
#include "play/notes/guitar_tap_note.h"
#include "play/run/bonus_entries.h"
#include "play/run/play_info.h"
#include "play/song_panel/ingame_music_info.h"
#include "play/sound/guitar_game_mode_utililty.h"
#include "play/sound/sound_manager.h"
#include "ui/message/message_box_utility.h"

namespace SW::Mode::Guitar {
namespace {

// Takes a song from its index to a field that is ready to play, and takes it down again.
// LoadGameData clears the state of the last run, reads the song and its chart into _plan, loads
// the samples, fills the note pools and spawns the first tiles; _isLoaded is set at the very end
// and opens the way for the start and the frame step. ClearAll goes back in stages, with waits for
// native audio, while OnDestroy releases without waiting. Both depend on _samples, which has to
// stay filled until the native tracks are removed.
constexpr int kTutorialSong = 1;
// World units from the entry line to the judgement line: a bar's travel.
constexpr float kLaneLength = 25.84f;
constexpr float kLaneGroupX = -0.005f;
// Sounding tracks get time to end before their samples go, and the device time to let go of them.
constexpr float kNativeRingOutSeconds = 0.3f;
constexpr float kNativeReleaseSeconds = 0.2f;

// Gives nothing when the resource is absent or its JSON does not parse, and logs either case. The
// asset path is cut at its first dot, as in "songs/a.bytes" to "songs/a", so a dot in a folder
// name would cut it too early. filePath serves the log alone.
std::optional<GuitarJsonData> ReadChart(const std::string& filePath, const std::string& assetPath) {
    const auto file = SWUtility::ResourceLoad::Load<engine::TextResource>(assetPath.substr(0, assetPath.find('.')));
    if (!file) {
        CommonDebug::Logf("No File Error! {0}", filePath);
        return std::nullopt;
    }
    try {
        return GuitarJsonData::FromJson(file->text);
    } catch (const base::JsonError& error) {
        CommonDebug::LogException(error);
        return std::nullopt;
    }
}

// A tile must never wait for a picture to be read.
void KeepRunArtReady(const engine::SkeletonDataRef& scenery) {
    auto& pages = Global<engine::AtlasPages>();
    for (const char* folder : {"GameMode/Note/Skin_0", "hud", "lanes", "common"}) {
        pages.KeepReady(engine::LoadSprites(folder));
    }
    if (scenery) pages.KeepReady(scenery->sprites);
}

}  // namespace

Routine GuitarGameMode::LoadGameData(int musicIndex) {
    co_await NextFrame();
    // Must come before LoadSong, as it empties _playMusicInfo and _plan, which LoadSong fills.
    Initialize();
    if (!LoadSong(musicIndex)) {
        // Both answers of the message box lead home, and _isLoaded is not set on this path.
        const Action leave = BIND(_musicInfoUI, IngameMusicInfo::OnClickReturnToHome);
        SWUtility::MessageBoxUtility::MessageBoxConfirm(SWUtility::LanguageUtility::GetDescription("SONG_LOAD_FAIL"),
                                                        leave, leave);
        co_return;
    }
    co_await CreateObject();
    // Needs the pools that CreateObject has just filled. Tiles that are already due at the start
    // are thus on the field before the music runs.
    CheckSkillList();
    _field.UpdateNote(false);
    // Set last, because IsPlaying and GuitarGameStart do nothing without it.
    _isLoaded = true;
}

void GuitarGameMode::Initialize() {
    AddPlayDataBaseCallback();
    _applicationPauseUI->SetActive(false);
    // WireNote adds a handler for every tap note it wires, so those of an earlier load are dropped
    // first.
    _noteHitCallback.Clear();
    ClearPlayData();
    InitNoteLine();
    SetNoteEndPosGroupPosbyResolution();
    // Leaves place untouched when the run is not playing or the lane lies beyond the lines there
    // are.
    Global<engine::Input>().placeLaneKey = Tie(this, [this](int lane, std::optional<Vec2>& place) {
        if (IsPlaying() && lane < std::ssize(_noteLines)) place = PlaceOfLaneKey(_field, _noteLines[lane], lane);
    });
}

void GuitarGameMode::ClearPlayData() {
    _playScoreUI->Init();
    _playInfo->InitializePlayInfo();
    _field.Clear();
    _plan.reset();
    _playMusicInfo = {};
    _gameEndType = GameEndType::None;
    _gameActionTimeType = GameActionTimeType::None;
    // With _prevCheckIndex at 0, CheckSkillList starts from the first entry of the next chart.
    _prevCheckIndex = _noteLoopCount = _bonusPoint = _bonusBoxCreateCount = 0;
    _getBonusBoxList.clear();
    _noteScoreUI->SetGamePlay(true);
    _musicInfoUI->Appear();
}

void GuitarGameMode::InitNoteLine() {
    // ShowSong turns on the one background that belongs to the song's instrument.
    for (const Ref<Object>& background : _noteLineObj) background->SetActive(false);
    _laneFlash.Reset();
}

void GuitarGameMode::SetNoteEndPosGroupPosbyResolution() {
    // The end line lies on the lower screen edge, and the start line a fixed length above it, so
    // the travel is equally long at every screen height. With a half height of 9.6 the end is at
    // -9.6 and the start at 16.24.
    const float bottom = -engine::Camera::Main()->halfHeight;
    _noteStartposGroup->SetWorldPosition({kLaneGroupX, bottom + kLaneLength, 0});
    _noteEndposGroup->SetWorldPosition({kLaneGroupX, bottom, 0});
}

bool GuitarGameMode::LoadSong(int musicIndex) {
    using SWUtility::GlobalValueUtility;
    const MusicInfoCSVData* song = SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!song) {
        logError(base::Format("StartGameMode MusicInfo is nullptr. MusicIndex : {0}", musicIndex));
        return false;
    }
    // Refused before anything is stored, so SetBPM below never gets a tempo of zero or less.
    if (song->StartBpm() <= 0) {
        logError(base::Format("Song {0} has no start tempo", musicIndex));
        return false;
    }
    _playMusicInfo = *song;
    _gameState = GameStateType::Normal;
    _gameMode = GlobalValueUtility::GameMode();
    _bonusBoxCreateMaxCount = SWUtility::KeyValueInfoUtility::GetValue<int>("BONUSBOX_MAX_COUNT");
    _isHighLightPlay = GlobalValueUtility::IsHighLightPlay();

    const std::string folder(GuitarGameModeUtililty::MODE_MIDI_RESOURCE_PATH);
    // LoadSamples reads its sound list from the plan, so the chart has to be in place before it.
    if (!BuildSkillList(folder, base::Format("{0}/{1}.bytes", folder, song->MusicFileName))) return false;
    LoadSamples();
    ShowSong();
    SetBPM(song->StartBpm(), false, false);
    // The mapping gets its lane count from _noteLines, which keeps the lanes that pass IsValid
    // usable as an index there.
    _lanes = LaneMapping(static_cast<int>(_noteLines.size()), song->MirrorOption);
    _lanes.RandomChangeLine();
    // CreateObject reads _isValidBonusTime later to decide on the bonus pool, so it has to be
    // settled here.
    ReadPlayerRecord();
    logf(
        "곡 정보 Index : {0} / Title : {1} / Bpm : {2} / AddBpm : {3} / IsValidBonusTime : {4} / BonusTiles : {5} / "
        "튜토리얼 : {6}",
        song->Index, song->Title(), song->StartBpm(), song->AddBpm, _isValidBonusTime, song->BonusTiles, _isTutorial);
    return true;
}

bool GuitarGameMode::BuildSkillList(const std::string& filePath, const std::string& assetPath) {
    std::optional<GuitarJsonData> chart = ReadChart(filePath, assetPath);
    if (!chart) return false;
    // SpawnEntry makes notes from tiles alone, so a chart without one would give an empty run.
    if (std::ranges::none_of(chart->GuitarNoteList, &GuitarNoteInfo::IsTile)) {
        logError(base::Format("The chart {0} has no tile", assetPath));
        return false;
    }
    _plan.emplace(std::move(*chart), _gameModeSettings->StartReverseTick);
    return true;
}

void GuitarGameMode::LoadSamples() {
    SoundManager& sounds = *SoundManager::Instance();
    // Set ahead of the loading, because a sample is loaded for the instrument of the song.
    sounds.SetInstrumentType(_playMusicInfo.instrumentType);
    sounds.LoadInstrumentRelease();
    _samples = Plan().Chart().GetUseSoundList();
    for (const FXSound sample : _samples) {
        // A late note of the song before may have loaded it again, for that song's instrument.
        sounds.UnLoadFxSound(sample);
        sounds.LoadFxSound(sample);
        // The native copy is made from the clip that the line above has loaded, so the order
        // matters.
        if (sounds.UseNativeSound()) sounds.LoadNativeAudio(sample, sounds.GetAudioClip(sample));
    }
}

void GuitarGameMode::ShowSong() {
    _playInfo->SetMusicInfo(_playMusicInfo.Index);
    _musicInfoUI->SetMusicInfo(_playMusicInfo.Index, _isHighLightPlay);
    _ingameBgUI->LoadThemaBg(_playMusicInfo.ThemaIndex);
    _ingameBgUI->SetStep(0, false);
    // Follows LoadThemaBg, as it reads the data of the background's skeleton.
    KeepRunArtReady(_ingameBgUI->_bgSkeleton->Data());
    const auto instrument = static_cast<std::size_t>(_playMusicInfo.instrumentType);
    // An instrument without a background of its own leaves them all hidden; a negative value turns
    // into a huge index and fails this test too.
    if (instrument < _noteLineObj.size()) _noteLineObj[instrument]->SetActive(true);
}

void GuitarGameMode::ReadPlayerRecord() {
    const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(_playMusicInfo.Index);
    // The tutorial song stays a tutorial until its record holds the maximum of stars. A player
    // without a record is in the tutorial as well.
    _isTutorial = _playMusicInfo.Index == kTutorialSong && !(record && record->GetStar >= PlayInfo::kMaxStars);
    // No record counts as a bonus still open, but highlight play never has bonus time.
    _isValidBonusTime = !_isHighLightPlay && (!record || record->IsBonus);
    if (_isValidBonusTime) _bonusTimeSkillData = BuildBonusTiles(_playMusicInfo.BonusTiles);
}

Routine GuitarGameMode::CreateObject() {
    co_await NextFrame();
    // An empty optional tells the pools that this run has no bonus tiles.
    const auto bonusTiles = _isValidBonusTime ? std::optional(_playMusicInfo.BonusTiles) : std::nullopt;
    _pools.Fill(*this, bonusTiles, [this](GuitarNoteBase& note) { WireNote(note); });
}

void GuitarGameMode::WireNote(GuitarNoteBase& note) {
    note._judgeMentCallback = [mode = Ref(this)](const NoteReport& report, float /*value*/, bool judgementOut) {
        return mode->CheckJudgeMent(report, judgementOut);
    };
    note._judgeMentDefaultCallback = BIND(this, GuitarGameMode::DefaultJudgeMent);
    // A pool that grows in mid-run makes notes that have missed every change of state.
    note.SetGameState(MusicState());
    // From here on the note hears of changes by itself; the line above gave it the present state.
    _gameStateChangeCallback.Add(BIND(note, GuitarNoteBase::SetGameState));
    // For a note of another kind the cast gives null, and it gets no hit handler.
    if (const auto tap = Ref(note).As<GuitarTapNote>()) _noteHitCallback.Add(BIND(tap, GuitarTapNote::NoteHitCallback));
}

void GuitarGameMode::ClearAll(const Action& endCallBack) {
    // A second call stops a clearing still under way, so the callback of the first is dropped and
    // the song is not unloaded twice over.
    _nativeAudioClearRoutine.Stop();
    // UnloadChart empties _samples, so it may run only after UnLoadNativeSoundData has gone
    // through that list.
    _nativeAudioClearRoutine = StartRoutine(ClearNativeSoundData([this, endCallBack] {
        UnloadChart();
        endCallBack();
    }));
}

// Without native sound there is nothing to wait for, and the callback runs straight away.
// Otherwise the two waits put it off by half a second.
Routine GuitarGameMode::ClearNativeSoundData(Action endCallBack) {
    if (SoundManager::Instance()->UseNativeSound()) {
        SoundManager::Instance()->InitPlayFlag();
        co_await Seconds(kNativeRingOutSeconds);
        UnLoadNativeSoundData();
        co_await Seconds(kNativeReleaseSeconds);
    }
    endCallBack();
}

void GuitarGameMode::UnLoadNativeSoundData() {
    for (const FXSound sample : _samples) SoundManager::Instance()->RemoveNativeAudio(sample);
}

void GuitarGameMode::UnloadChart() {
    // The exchange leaves the list empty, so a second call unloads no sample again.
    for (const FXSound sample : std::exchange(_samples, {})) SoundManager::Instance()->UnLoadFxSound(sample);
    Global<engine::AtlasPages>().LetGo();
    // Comes after samples and pages are let go, since what is still held would count as used.
    Global<engine::Resources>().UnloadUnused();
    _plan.reset();
    _isLoaded = false;
}

void GuitarGameMode::OnDestroy() {
    RemovePlayDataBaseCallback();
    // Tested first, as both unload methods reach the sound manager through Instance. The theme
    // lists below are cleared in either case.
    if (const Ref<SoundManager> sounds = SoundManager::Existing()) {
        // The music of bonus time would loop for ever.
        sounds->StopSound();
        UnLoadNativeSoundData();
        UnloadChart();
    }
    MusicThemaInfoUtility::Instance().ClearAll_ListBgThema();
    MusicThemaInfoUtility::Instance().ClearAll_InGameThema();
}

}  // namespace SW::Mode::Guitar
