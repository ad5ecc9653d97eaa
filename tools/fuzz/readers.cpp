/*
 * Feeds raw bytes to the game's parsers and then uses whatever they accept, so that trouble which
 * shows only after parsing comes up too. UnlessRefused names the exception by which a parser may
 * say no; another kind leaves the reader and reaches whoever called it. The table at the end gives
 * each reader its name and says whether it touches live state, which decides if the harness steps
 * and tidies the game afterwards.
 */
#include "fuzz/readers.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/csv/csv_utility.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/tables/csv_data_manager.h"
#include "data/tables/download_rows.h"
#include "engine/animation/skeleton_data.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/draw/images/sprite.h"
#include "engine/resources.h"
#include "frame/archive/asset_package.h"
#include "frame/archive/package_manifest.h"
#include "frame/encoding/encryption_utility.h"
#include "frame/logging/common_log.h"
#include "play/midi/converter/guitar_converter.h"
#include "play/run/bonus_entries.h"
#include "services/promotion/gif/gif_decoder.h"
#include "services/server/packet_manager.h"
#include "services/server/transport/endpoints.h"

namespace fuzz {
namespace {

// Nothing when it throws the one error by which the reader may refuse.
template <class Refusal>
auto UnlessRefused(const auto& read) -> std::optional<decltype(read())> {
    // Catches Refusal and types derived from it, and lets the rest through. A wider type here
    // would hide real failures.
    try {
        return read();
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

// Alone in its folder.
std::filesystem::path AsFile(const std::string& bytes) {
    const std::filesystem::path folder = engine::application::DataFolder() / "input";
    // Emptying the folder also removes what a reader may have written beside the last input.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is used.
    std::ofstream(folder / "file", std::ios::binary) << bytes;
    return folder / "file";
}

// Reads the same bytes once for each row type, in order. Each attempt has its own UnlessRefused,
// so a refusal by one type does not keep the others from trying.
template <class... Rows>
void ReadAsTablesOf(const std::string& bytes) {
    using SWUtility::CSVUtility::DeserializeList;
    (UnlessRefused<std::runtime_error>([&] { return DeserializeList<Rows>(bytes); }), ...);
}

void ReadCsv(const std::string& bytes) {
    using namespace SW;
    ReadAsTablesOf<LanguageCSVData, KeyValueInfoCSVData, MusicInfoCSVData, MusicThemaInfoCSVData, BonusBoxCSVData,
                   AttendanceInfoCSVData, MissionCSVData, ShopCSVData, TitleBIInfoCSVData, TestDeviceCSVData,
                   BundleDownloadInfoCSVData>(bytes);
}

void ReadChart(const std::string& bytes) {
    constexpr int kLeadInTicks = 1920;
    const auto chart = UnlessRefused<base::JsonError>([&] { return SW::GuitarJsonData::FromJson(bytes); });
    // A plan is built only from a chart with at least one tile.
    if (!chart || std::ranges::none_of(chart->GuitarNoteList, &SW::GuitarNoteInfo::IsTile)) return;
    chart->GetUseSoundList();
    const SW::Mode::Guitar::ChartPlan plan(*chart, kLeadInTicks);
    // The end ticks come from the input, so the plan is asked about whatever numbers the chart
    // holds.
    for (const SW::GuitarNoteInfo& entry : plan.Entries()) plan.GetStartTick(entry.EndTick);
    SW::Mode::Guitar::BuildBonusBox(plan);
    // This reader is not marked as changing the game, so Tidy does not run after it and the log is
    // closed here.
    SW::CommonLog::Close();
}

void ReadMidi(const std::string& bytes) {
    MIDI::GuitarConverter converter([](const auto&, const auto&) {});
    converter.ReadMidiFile(AsFile(bytes), "input");
    // Runs whatever ReadMidiFile returned, so a chart left half filled must be writable too.
    converter.Chart().ToJson();
    MIDI::MidiReader reader;
    // Here any standard exception counts as a refusal, and value_or treats it like a plain false.
    // The converter above has no such cover.
    if (UnlessRefused<std::exception>([&] { return reader.ReadMidiBytes(bytes); }).value_or(false)) {
        reader.GetSequence().GetMergedTrack();
    }
}

// As the file itself, and as the text under its cipher.
void ReadSave(const std::string& bytes) {
    namespace storage = SWUtility::OffLineDataUtility;
    storage::FromBytes<SW::LocalGameData>(bytes);
    // Encrypting first means that decryption gives back exactly the input, so changed bytes reach
    // the parser behind the cipher instead of failing at it.
    auto data = storage::FromBytes<SW::LocalGameData>(EncryptionUtility::EncryptData(bytes, EncryptType::File).value());
    if (!data) return;
    auto& save = SW::OffLineDataManager::Instance();
    // data is empty after the move; from here on the manager holds the save.
    save.SetPlayGameData(std::move(data));
    save.MigrationToTarget();
    SW::DataManager::PlayerInfo().GetChargedAPCount();
    SW::DataManager::PlayerInfo().TotalStarCount();
    save.SaveGameData();
    // LoadGameData() tests true on failure. The error is not wrapped as a refusal, so a save that
    // was accepted and written but does not load again counts as a failure.
    if (save.LoadGameData()) throw std::logic_error("the save that was just written cannot be read");
}

void ReadPreferences(const std::string& bytes) {
    // Replaces the live preferences before the managers load, so that they start from the input.
    // Tidy clears them afterwards.
    engine::application::Preferences() = platform::Preferences(AsFile(bytes));
    SW::OptionDataManager::Instance().LoadOptionData();
    SW::DataManager::Instance().LoadScrollPos();
    SWUtility::LanguageUtility::GetDescription("GAME_QUIT");
    SW::OptionDataManager::Instance().SaveOptionData();
}

void ReadGif(const std::string& bytes) {
    // The answer is dropped, since yes and no are both fine. What matters is that the decoder
    // returns.
    KestrelGames::GifCrossPromo::GifDecoder::IsWhole(bytes);
}

void LoadEveryAsset(const std::shared_ptr<SW::AssetPackage>& package) {
    if (!package) return;
    // Each name is asked for as every kind, whatever its ending: a.wav is also tried as a sprite,
    // a skeleton and a text. A mismatch has to be turned down without an exception.
    for (const std::string& name : package->AssetNames()) {
        package->NamesUnder(name);
        package->LoadAsset<engine::Sprite>(name);
        package->LoadAsset<engine::AudioClip>(name);
        package->LoadAsset<engine::SkeletonData>(name);
        const auto text = package->LoadAsset<engine::TextResource>(name);
        if (!text) continue;
        const auto manifest =
            UnlessRefused<base::JsonError>([&] { return base::FromJson<SW::PackageManifest>(text->text); });
        if (!manifest) continue;
        // Looks up the manifest's own names, which the input may have made empty or repeated.
        for (const auto& listed : manifest->packages) manifest->HashOf(listed.name);
    }
    package->Unload(true);
}

// As a package, and as each kind of asset in a sound one: a changed asset would otherwise only fail its checksum.
void ReadPackage(const std::string& bytes) {
    LoadEveryAsset(SW::AssetPackage::FromEncrypted(bytes));
    LoadEveryAsset(SW::AssetPackage::FromBytes(bytes));
    LoadEveryAsset(SW::AssetPackage::FromBytes(
        SW::Zip({{"a.png", bytes}, {"a.wav", bytes}, {"a.skeleton", bytes}, {"manifest.json", bytes}})));
}

// As the body of the reply to every request, and as an error text.
void ReadServerReply(const std::string& bytes) {
    SW::PacketManager& client = *SW::PacketManager::Instance();
    for (const SW::Endpoint& endpoint : SW::Endpoints()) {
        // The bytes fill one field of a fixed envelope, so they cannot change the code that picks
        // the path.
        client.OnRecv(endpoint.code, {{"code", 200}, {"data", bytes}}, false);
        if (endpoint.trait == SW::Endpoint::Trait::QuotesError) {
            client.OnRecv(endpoint.code, {{"code", 500}, {"error", bytes}}, true);
        }
    }
}

// The true marks readers that write to state the running game shares. Without it that state would
// carry over into the next input. The names are also what --reader accepts.
constexpr auto kReaders = std::to_array<Reader>({
    {"csv", ReadCsv},
    {"chart", ReadChart},
    {"midi", ReadMidi},
    {"save", ReadSave, true},
    {"preferences", ReadPreferences, true},
    {"gif", ReadGif},
    {"package", ReadPackage},
    {"reply", ReadServerReply, true},
});

}  // namespace

// The span views a constant with static storage, so references to its entries stay good for the
// whole run.
std::span<const Reader> Readers() {
    return kReaders;
}

}  // namespace fuzz
