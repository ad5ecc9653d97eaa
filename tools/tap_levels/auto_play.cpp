/*
 * Drives a whole game from the lobby to the end of one song and pairs the recorded mix with the
 * taps that made it. OpenSong brings the run to its start, and PlayThrough then counts frames from
 * the start of the recording to place each tap in samples. The chart is measured in between, which
 * steps no frames. Once the game is gone, the recording is read back and CheckFirstTap compares
 * the counted place of the first tap with the sound itself. Each wait has a limit and throws when
 * it runs out.
 */
#include "tap_levels/auto_play.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "data/tables/csv_data_manager.h"
#include "engine/resources.h"
#include "frame/boot/game_manager.h"
#include "frame/utility/global_value_utility.h"
#include "play/chart_format/guitar_json_data.h"
#include "play/mode/guitar_game_mode.h"
#include "play/run/auto_play_utility.h"
#include "play/run/play_info.h"
#include "playtest/look.h"

namespace tap_levels {
namespace {

using SW::Mode::Guitar::GuitarGameMode;

constexpr std::string_view kClearMode = "IngameMusicInfo::OnClickClearModeStart";
// Both limits are seconds of game time, counted in frames, so a slow machine does not use them up
// sooner.
constexpr float kPatienceSeconds = 60;
constexpr float kLongestRunSeconds = 300;
// After the end, so that the last tap rings out.
constexpr float kAfterEndSeconds = 1;
// Turns a count of frames into a place in the mix: at 48000 samples and 60 frames a second it
// would be 800.
constexpr long kSamplesPerFrame = platform::Mixer::kSampleRate / platform::HeadlessHost::kFramesPerSecond;
// Quieter than this, the mix is silence.
constexpr float kSilence = 1e-3f;

// Asks `done` once before each step, and once more when it ends the wait. PlayThrough counts
// frames by these calls, so a second call per step would shift its taps.
void StepUntil(playtest::Driver& game, std::string_view what, const std::function<bool()>& done, float seconds) {
    for (auto left = static_cast<int>(seconds * platform::HeadlessHost::kFramesPerSecond); !done(); --left) {
        if (left <= 0 || game.HasQuit()) {
            throw std::runtime_error(fmt::format("waited in vain for {} at frame {}", what, game.Frame()));
        }
        game.Step();
    }
}

bool Shows(std::string_view button) {
    return std::ranges::any_of(playtest::ShownButtons(), [&](const auto& shown) { return shown.name == button; });
}

void OpenSong(playtest::Driver& game, int musicIndex) {
    StepUntil(game, "the lobby", [&] { return game.Scene() == "Lobby"; }, kPatienceSeconds);
    // Set before the scene loads. The index counts from 1 here, while RecordSong takes one off to
    // look up the song table.
    SWUtility::GlobalValueUtility::PlayMusicIndex() = musicIndex;
    SW::GameManager::SceneCtr()->LoadScene(SW::SceneType::Ingame);
    StepUntil(game, "the song's panel", [] { return Shows(kClearMode); }, kPatienceSeconds);
    // The panel slides in: wait until the button stands still.
    game.Step(platform::HeadlessHost::kFramesPerSecond);
    // Switched on before the click that starts the run, so that it already holds for the first
    // tile.
    SWUtility::AutoPlayUtility::IsAutoPlay() = true;
    game.Click(kClearMode);
    StepUntil(
        game, "the run", [] { return playtest::PlayMode() && playtest::PlayMode()->IsPlaying(); }, kPatienceSeconds);
}

// Looks at every tile on the hit one's tick, because either tile of a chord may carry the melody.
// A sound's StartTick counts from its tile, so 0 means that it sounds with the tap. An index
// outside the chart throws.
bool StartsMelody(const std::vector<SW::GuitarNoteInfo>& entries, int index) {
    const int tick = entries.at(index).StartTick;
    return std::ranges::any_of(entries, [&](const SW::GuitarNoteInfo& entry) {
        return entry.IsTile() && entry.StartTick == tick &&
               std::ranges::any_of(entry.SoundInfoList, [](const SW::GuitarSoundInfo& sound) {
                   return sound.StartTick == 0 && sound.Volume >= kMelodyVolume;
               });
    });
}

// The frame in which a tile is hit starts its sound at the beginning of that frame's stretch of the mix.
std::vector<Tap> PlayThrough(playtest::Driver& game, const std::vector<SW::GuitarNoteInfo>& entries) {
    std::vector<Tap> taps;
    const auto mode = playtest::PlayMode();
    // The index before the first step is the baseline, so that it does not count as a tap itself.
    int lastHit = mode->_playInfo->LastHitNoteIndex;
    long frame = 0;
    StepUntil(
        game, "the end of the song",
        [&] {
            // This runs before the first step with `frame` at 0, then after each step. A hit seen
            // at frame 1 happened in the first step, whose sound begins at sample 0, hence the
            // frame less one. A frame gives at most one tap, for the last index hit in it, so the
            // two tiles of a chord struck together count once.
            const int hit = mode->_playInfo->LastHitNoteIndex;
            if (hit != std::exchange(lastHit, hit))
                taps.push_back({(frame - 1) * kSamplesPerFrame, StartsMelody(entries, hit), entries.at(hit).StartTick});
            ++frame;
            return mode->EndType() != GuitarGameMode::GameEndType::None;
        },
        kLongestRunSeconds);
    game.Step(static_cast<int>(kAfterEndSeconds * platform::HeadlessHost::kFramesPerSecond));
    return taps;
}

// The samples of the channels alternate, so each run of `channels` values is averaged into one.
// Dividing by 32768 brings 16-bit samples into the range from -1 to 1.
std::vector<float> ReadMono(const std::filesystem::path& wav, int& sampleRate) {
    const auto pcm = platform::ReadSoundFile(wav);
    if (!pcm) throw std::runtime_error("cannot read " + wav.string());
    sampleRate = pcm->sampleRate;
    std::vector<float> mono(pcm->samples.size() / pcm->channels);
    for (std::size_t i = 0; i < pcm->samples.size(); ++i)
        mono[i / pcm->channels] += pcm->samples[i] / 32768.0f / pcm->channels;
    return mono;
}

// The first tile follows the silence of the lead-in: its sound must begin within a frame of where it is placed.
void CheckFirstTap(const Recording& recording) {
    if (recording.taps.empty()) throw std::runtime_error(recording.song + " has no taps");
    const auto first = std::ranges::find_if(recording.mono, [](float sample) { return std::abs(sample) > kSilence; });
    // In a silent recording nothing is found and `heard` is its length, which the error then
    // reports. With 800 samples a frame and a tap placed at 8000, a sound from 8000 to 8799
    // passes.
    const long heard = first - recording.mono.begin();
    const long placed = recording.taps.front().sample;
    if (heard < placed || heard >= placed + kSamplesPerFrame) {
        throw std::runtime_error(
            fmt::format("{}: the first tap is heard at sample {}, not at {}", recording.song, heard, placed));
    }
}

}  // namespace

Recording RecordSong(const playtest::Setup& setup, int musicIndex, const std::filesystem::path& wav) {
    Recording recording;
    {
        // The driver lives only in this block, so the game is shut down before its recording is
        // read. The song table and the chart are read while it still runs.
        playtest::Driver game(setup);
        OpenSong(game, musicIndex);
        const auto& songs = SW::CSVDataManager::Instance().MUSICINFO;
        recording.songCount = static_cast<int>(songs.size());
        const SW::MusicInfoCSVData& song = songs.at(musicIndex - 1);
        recording.song = song.MusicFileName;
        const auto chart = engine::LoadResource<engine::TextResource>("GuitarMode/" + recording.song);
        const auto entries = SW::GuitarJsonData::FromJson(chart ? chart->text : "").GuitarNoteList;
        Envelopes envelopes(song.instrumentType == SW::InstrumentType::PIANO ? "Piano" : "ClassicGuitar");
        recording.chart = MeasureChart(entries, song.BpmStep, envelopes);

        // No step may come between this and PlayThrough, whose frame 0 is the first sample of the
        // recording.
        game.StartRecording(wav);
        recording.taps = PlayThrough(game, entries);
        game.StopRecording();
    }
    recording.mono = ReadMono(wav, recording.sampleRate);
    CheckFirstTap(recording);
    return recording;
}

}  // namespace tap_levels
