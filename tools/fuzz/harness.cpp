/*
 * Steps a headless game to the lobby, then hands it one input at a time. Errors that the engine
 * catches are kept in _exception and thrown at the end of Feed, so they reach the caller as a
 * reader's own exceptions do.
 */
#include "fuzz/harness.h"

#include <stdexcept>
#include <utility>

#include "data/player/data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "engine/application.h"
#include "engine/core/errors.h"
#include "frame/logging/common_log.h"
#include "frame/scenes/scene_base.h"
#include "ui/message/message_box_utility.h"

namespace fuzz {
namespace {

// Thirty seconds counted in frames, so a slow machine does not shorten it.
constexpr int kLongestStartUp = 30 * platform::HeadlessHost::kFramesPerSecond;

}  // namespace

// _exception is declared before _game and so exists before start-up can raise an error into it.
Harness::Harness(const std::filesystem::path& dataFolder) : _game(SetupFor(dataFolder)) {
    while (_game.Scene() != "Lobby") {
        if (_game.Frame() > kLongestStartUp) throw std::runtime_error("the game did not reach the lobby");
        _game.Step();
    }
    _game.Step(platform::HeadlessHost::kFramesPerSecond);
    Tidy();
}

playtest::Setup Harness::SetupFor(const std::filesystem::path& dataFolder) {
    playtest::Setup setup{.locale = {}};
    setup.options.dataFolder = dataFolder;
    setup.options.network = platform::NetworkMode::Off;
    setup.launch.prepare = [this] {
        // The handler keeps this, so a Harness must stay at the address where it was built.
        Global<engine::Errors>().raised.Add([this](const std::exception& error) { _exception = error.what(); });
    };
    return setup;
}

void Harness::Feed(const Reader& reader, const std::string& bytes) {
    reader.read(bytes);
    if (reader.changesTheGame) {
        _game.Step(2);
        Tidy();
    }
    // The exchange empties the field before throwing, so one error is not reported again for the
    // next input.
    if (const auto exception = std::exchange(_exception, {})) throw std::runtime_error(*exception);
}

// So that no input depends on those before it, and nothing grows from one to the next.
void Harness::Tidy() {
    SW::SceneBase::Current()->AllClosePopUp();
    SWUtility::MessageBoxUtility::MessageBoxClear();
    SW::DataManager::Instance() = {};
    SW::OffLineDataManager::Instance().DeleteGameData();
    engine::application::Preferences().Clear();
    // The next line starts the file anew.
    SW::CommonLog::Close();
}

}  // namespace fuzz
