/*
 * Runs one line of text as a command and answers in JSON. ReadCommand finds the name in kCommands
 * and lets that entry's reader take the words, which yields a Deed: a function with its arguments
 * already bound. Execute runs the deed only once the whole line has been accepted, so a mistake in
 * the words is found before the driver is touched. A deed can add fields of its own to the reply,
 * as Look does.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/service.h"
#include "play/run/auto_play_utility.h"
#include "playtest/arguments.h"
#include "playtest/look.h"
#include "sdk/ads/local_advertisements.h"

namespace playtest {
namespace {

using Reply = nlohmann::ordered_json;
// What a command does once all its words have been read.
using Deed = std::function<void(Driver&, Reply&)>;

// The values are captured as copies, since the deed runs after the reader that made them has
// returned.
template <class Method, class... Values>
Deed Call(Method method, Values... values) {
    return [=](Driver& driver, Reply&) { std::invoke(method, driver, values...); };
}

Reply RectToJson(const base::Rect& rect) {
    // 12.345 becomes 123.45, then 123, then 12.3.
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    return {tenths(rect.x), tenths(rect.y), tenths(rect.width), tenths(rect.height)};
}

void Look(Driver&, Reply& reply) {
    reply["popups"] = ShownPopups();
    // Set beforehand, so that a list with nothing to show is an empty array and not a missing key.
    for (const char* list : {"texts", "buttons", "tiles"}) reply[list] = Reply::array();
    for (const auto& shown : ShownTexts()) {
        reply["texts"].push_back({{"text", shown.text},
                                  {"rect", RectToJson(shown.rect)},
                                  {"clipped", shown.clipped},
                                  {"scrolls", shown.scrolls},
                                  {"dimmed", shown.dimmed}});
    }
    const auto toast = CurrentToast();
    // The key is there without a toast too, with null as its value.
    reply["toast"] = toast ? Reply{{"text", toast->text}, {"rect", RectToJson(toast->rect)}} : Reply();
    for (const auto& [name, rect, scrolls] : ShownButtons())
        reply["buttons"].push_back({{"name", name}, {"rect", RectToJson(rect)}, {"scrolls", scrolls}});
    for (const auto& [type, lane, rect, valid] : ShownTiles()) {
        reply["tiles"].push_back({{"type", type}, {"lane", lane}, {"rect", RectToJson(rect)}, {"valid", valid}});
    }
}

template <auto Method>
Deed ReadFingerAndPosition(Arguments& words) {
    // Read in a statement of its own: the order in which a call's arguments are evaluated is
    // unspecified, and the position could otherwise take the finger's word. ReadKey and ReadClick
    // do the same.
    const int finger = words.Count();
    return Call(Method, finger, words.Position());
}

Deed ReadKey(Arguments& words) {
    const int lane = words.Choice({"d", "f", "j", "k"});
    return Call(&Driver::LaneKey, lane, words.Choice({"down", "up"}) == 0);
}

// The number after the name may be left out and is then 0.
Deed ReadClick(Arguments& words) {
    const std::string name(words.Word());
    return Call(&Driver::Click, name, words.IsEmpty() ? 0 : words.Count());
}

// The whole rest of the line is the file name, blanks included. The exact word "stop" is taken as
// the order to stop, so it cannot name a recording.
Deed ReadRecord(Arguments& words) {
    const std::string file = words.Rest();
    return file == "stop" ? Call(&Driver::StopRecording) : Call(&Driver::StartRecording, file);
}

Deed ReadNetwork(Arguments& words) {
    return [online = words.OnOrOff()](Driver& driver, Reply&) { driver.Host().online = online; };
}

Deed ReadAutoPlay(Arguments& words) {
    return [on = words.OnOrOff()](Driver&, Reply&) { SWUtility::AutoPlayUtility::IsAutoPlay() = on; };
}

Deed ReadAds(Arguments& words) {
    using Ads = sdk::LocalAdvertisements;
    // The place of the word is cast to the enum, so the words must stay in the order of
    // Behaviour's values.
    const auto behaviour = static_cast<Ads::Behaviour>(words.Choice({"fill", "nofill", "fail", "decline"}));
    return [behaviour](Driver&, Reply&) { engine::Service<Ads>().behaviour = behaviour; };
}

struct Command {
    std::string_view name;
    // A plain function pointer, which a lambda without captures converts to, so that the table can
    // be constexpr.
    Deed (*read)(Arguments&);
};

// A reader only takes words and returns a deed; it has no driver to act on. A new command needs
// just an entry here.
constexpr auto kCommands = std::to_array<Command>({
    {"step", [](Arguments& words) { return Call(&Driver::Step, words.IsEmpty() ? 1 : words.Count()); }},
    {"down", ReadFingerAndPosition<&Driver::Down>},
    {"move", ReadFingerAndPosition<&Driver::Move>},
    {"up", [](Arguments& words) { return Call(&Driver::Up, words.Count()); }},
    {"tap", [](Arguments& words) { return Call(&Driver::Tap, words.Position()); }},
    {"key", ReadKey},
    {"back", [](Arguments&) { return Call(&Driver::Back); }},
    {"click", ReadClick},
    {"look", [](Arguments&) { return Deed(Look); }},
    {"shot", [](Arguments& words) { return Call(&Driver::Shot, words.Rest()); }},
    {"record", ReadRecord},
    {"background", [](Arguments&) { return Call(&Driver::Background); }},
    {"foreground", [](Arguments&) { return Call(&Driver::Foreground); }},
    {"network", ReadNetwork},
    {"ads", ReadAds},
    {"clock", [](Arguments& words) { return Call(&Driver::AdvanceClock, words.Number()); }},
    {"autoplay", ReadAutoPlay},
    {"quit", [](Arguments&) { return Call(&Driver::Quit); }},
});

Deed ReadCommand(std::string_view line) {
    Arguments words(line);
    const std::string_view name = words.Word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) throw CommandError(fmt::format("there is no command {}", name));
    Deed deed = command->read(words);
    // Left-over words refuse the command before its deed is run: "tap 10 20 30" leaves "30".
    if (!words.IsEmpty()) throw CommandError(fmt::format("{} has too many words", name));
    return deed;
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
    Reply reply;
    try {
        // Kept apart from the reply, so that a deed that throws halfway leaves none of its fields
        // in the error. It starts as an object because update does not accept null.
        Reply extras = Reply::object();
        ReadCommand(line)(driver, extras);
        // Filled in after the deed has run, so the frame and the scene are those that the command
        // led to.
        reply = {{"ok", true}, {"frame", driver.Frame()}, {"scene", driver.Scene()}};
        reply.update(extras);
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Added to failures as well as successes.
    if (driver.HasQuit()) reply["quit"] = true;
    // An indent of -1 keeps the reply on one line. Bytes that are not valid UTF-8, which may come
    // from the command line by way of an error message, are replaced instead of making dump throw
    // outside the try block.
    return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

}  // namespace playtest
