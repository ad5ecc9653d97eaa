/*
 * Plays the whole game through a driver that is made anew at each start, while the data folder and
 * the setup stay. The waits and clicks go through one loop that steps frames and, on failure,
 * throws with an account of the screen. Everything that steps or waits needs Start to have run
 * first, since that makes the driver.
 */
#include "support/journey_test.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/ranges.h>

#include "support/analytics.h"
#include "support/log_file.h"

namespace support {
namespace {

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * platform::HeadlessHost::kFramesPerSecond));
}

constexpr float kLongestOpening = 0.5f;

std::optional<base::Vec2> CentreOfButton(std::string_view name, int index) {
    for (const playtest::ShownButton& button : playtest::ShownButtons()) {
        // The index goes down only on a matching name: with index 1 the first match is passed over
        // and the second returned.
        if (button.name == name && index-- == 0) return button.rect.Center();
    }
    return std::nullopt;
}

}  // namespace

JourneyTest::JourneyTest() {
    setup.options.dataFolder = dataFolder.Path();
    setup.options.network = platform::NetworkMode::Off;
    setup.locale = {};
    // The order matters: the watch listens before anything else can fail, and a test's own tables
    // are in place before PreparePlayer loads them.
    setup.launch.prepare = [this] {
        _errors.Attach();
        if (prepare) prepare();
        // Taking the edit out makes it apply to one start only; a later plain Start keeps the
        // player as saved.
        if (_playerToPrepare) PreparePlayer(std::exchange(_playerToPrepare, {}));
    };
}

void JourneyTest::Start() {
    // Read before the old driver goes, so that the new game carries on from its time.
    if (_driver) setup.clock = _driver->Now();
    // The old game quits here, before the next one starts on its data folder.
    _driver.reset();
    _driver = std::make_unique<playtest::Driver>(setup);
}

void JourneyTest::StartWithPlayer(PlayerEdit edit) {
    // Only stored here; it runs inside the prepare step of the start that follows.
    _playerToPrepare = std::move(edit);
    Start();
}

void JourneyTest::StepSeconds(float seconds) {
    Step(FramesIn(seconds));
}

void JourneyTest::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    WaitFor("a condition", condition, limitSeconds);
}

void JourneyTest::StepUntilScene(std::string_view name, float limitSeconds) {
    WaitFor(name, [&] { return _driver->Scene() == name; }, limitSeconds);
}

void JourneyTest::StepUntilButton(std::string_view name) {
    WaitFor(name, [name] { return Offers(name); }, kPatience);
}

void JourneyTest::StepUntilPopup(std::string_view name) {
    WaitFor(name, [name] { return !Popups().empty() && Popups().front() == name; }, kPatience);
}

// Waits for the button, lets it come to rest and then waits again, since it may have gone while
// the frames passed.
void JourneyTest::Click(std::string_view name, int index, float limitSeconds) {
    const auto isShown = [&] { return CentreOfButton(name, index).has_value(); };
    WaitFor(name, isShown, limitSeconds);
    // A button of a window that is still opening would slide out from under the finger.
    for (int left = FramesIn(kLongestOpening); left > 0; --left) {
        const auto before = CentreOfButton(name, index);
        Step();
        // The same centre in two successive frames counts as rest. A button that vanished also
        // compares equal, and the wait below then deals with it.
        if (CentreOfButton(name, index) == before) break;
    }
    WaitFor(name, isShown, limitSeconds);
    _driver->Click(name, index);
}

void JourneyTest::Confirm(std::string_view text) {
    // The text is looked for anywhere on the screen, not just in the box.
    WaitFor(text, [text] { return Shows(text); }, kPatience);
    Click(kConfirmBox);
    // Gives the box time to close before the test goes on.
    StepSeconds(0.4f);
}

void JourneyTest::EnterLobby(PlayerEdit edit) {
    StartWithPlayer(std::move(edit));
    AwaitLobby();
}

void JourneyTest::AwaitLobby() {
    StepUntilScene("Lobby");
    StepSeconds(1);
}

void JourneyTest::OpenPage(SW::BottomMenuType page) {
    // The menu's buttons share one handler, so the page's enum value picks among them by order.
    Click("BottomMenu::OnClickMenu", static_cast<int>(page));
    StepSeconds(0.6f);
}

void JourneyTest::OpenTab(SW::TabMenuType tab) {
    // Tabs are counted from Stage, which is therefore button 0.
    Click("MusicMenuItem::OnClickTab", static_cast<int>(tab) - static_cast<int>(SW::TabMenuType::Stage));
}

void JourneyTest::WaitFor(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        // A game that has quit ends the wait at once instead of using up the limit. The condition
        // comes first, so one that holds in the frame of quitting still succeeds.
        if (left <= 0 || _driver->HasQuit()) {
            throw std::runtime_error(
                fmt::format("waited in vain for {} at frame {} in {}; popups {}, buttons {}, texts {}", what,
                            _driver->Frame(), _driver->Scene(), Popups(), Buttons(), Texts()));
        }
        Step();
    }
}

std::vector<std::string> JourneyTest::Texts() {
    std::vector<std::string> texts;
    std::ranges::transform(playtest::ShownTexts(), std::back_inserter(texts), &playtest::ShownText::text);
    return texts;
}

std::vector<std::string> JourneyTest::Buttons() {
    std::vector<std::string> names;
    std::ranges::transform(playtest::ShownButtons(), std::back_inserter(names), &playtest::ShownButton::name);
    return names;
}

bool JourneyTest::Shows(std::string_view part) {
    // A part of a text is enough, with case respected, while Count compares whole handler names.
    return std::ranges::any_of(Texts(),
                               [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

int JourneyTest::Count(std::string_view button) {
    return static_cast<int>(std::ranges::count(Buttons(), button));
}

std::string JourneyTest::Log() const {
    return ReadLog(dataFolder.Path());
}

std::vector<std::string> JourneyTest::Events() const {
    return AnalyticsEvents(dataFolder.Path());
}

}  // namespace support
