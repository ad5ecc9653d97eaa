/*
 * Tests the log from the calls that write it down to the bytes in the file, and the text builder
 * that formats its lines. The Logging fixture reads the file back from its own data folder, so
 * each test sees only its own lines. Restart stands for quitting and running again, which matters
 * for what is flushed and what is cleared. The TextBuilder tests need no engine and check the
 * spelling of values and the capacity limit directly.
 */
#include <limits>
#include <thread>

#include "base/console.h"
#include "base/text/strings.h"
#include "base/text/utf8.h"
#include "base/time/wall_clock.h"
#include "engine/application.h"
#include "engine/core/errors.h"
#include "frame/logging/common_debug.h"
#include "frame/logging/common_log.h"
#include "frame/logging/log_extenstion.h"
#include "frame/logging/log_system.h"
#include "support/fixtures/engine_test.h"
#include "support/reading/log_file.h"

namespace {

using namespace SW;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Logging : public support::EngineTest {
protected:
    std::string File() const { return support::ReadLog(dataFolder.Path()); }
    // The final newline is trimmed first, as splitting would otherwise add an empty last line.
    std::vector<std::string> Lines() const { return base::Split(base::Trim(File()), '\n'); }
};

TEST_F(Logging, LinesHaveTheDatePrefixAndTheTag) {
    // A fixed clock makes the whole prefix predictable. One-digit parts and 45 milliseconds show
    // the padding: the file's date writes 9:7:3.45, while the tag writes 09:07:03.045.
    const base::WallClock clock(
        [] { return base::DateTime(2024, 3, 5, 9, 7, 3, base::DateTimeKind::Local).AddMilliseconds(45); });
    std::vector<std::string> console;
    const base::console::Listener listener([&](auto, std::string_view line) { console.emplace_back(line); });

    CommonDebug::Log("abc");
    CommonDebug::LogError("broken", engine::NewObject("Tile"));
    CommonDebug::Logf("{0}/{1} {0:D2}", 1, 2.5f);
    CommonDebug::Logs(1, "a", nullptr);
    CommonLog::Log("InputUp {0}");

    const std::string date = "[5/3/2024 9:7:3.45] ";
    const std::string tag = "[24-03-05 09:07:03.045]";
    // File and console differ on purpose. The file leaves {0:D2} as it stands and adds the
    // object's name, while the console formats the number as 01 and omits the name. The CommonLog
    // line has no tag and does not reach the console.
    EXPECT_THAT(Lines(), ElementsAre(date + tag + "abc", date + tag + "brokenTile", date + tag + "1/2.5 {0:D2}",
                                     date + tag + "1 a null", date + "InputUp {0}"));
    EXPECT_THAT(console, ElementsAre(tag + "\nabc", tag + "broken", tag + "1/2.5 01", tag + "1 a null"));
}

TEST_F(Logging, TheLastLineSurvivesAQuitAndTheNextRunStartsAfresh) {
    struct Farewell : Component {
        void OnDestroy() override { CommonDebug::Log("last words"); }
    };
    // Much longer than the line written after the restart, so a file that was overwritten but not
    // cleared would still show the rest of it.
    CommonDebug::Log(std::string(500, 'x'));
    engine::NewObject("Farewell").Add<Farewell>();
    // Shutting down destroys the Farewell component, which logs from OnDestroy; the log must still
    // be able to write at that point.
    Restart();
    EXPECT_THAT(File(), EndsWith("last words\n"));

    CommonDebug::Log("short");
    EXPECT_THAT(Lines(), ElementsAre(EndsWith("short")));
}

TEST_F(Logging, LongLinesAreCutBetweenCharacters) {
    std::string korean;
    for (int i = 0; i < 30'000; ++i) korean += "한";
    // Each character takes three bytes. Shifting the text by 0, 1 and 2 bytes puts the cut at
    // every position within a character, so at least two of the lines would be split wrongly by a
    // plain byte limit.
    for (const char* shift : {"", "a", "ab"}) CommonDebug::Log(shift + korean);
    CommonDebug::Logs(korean, korean);

    EXPECT_TRUE(base::IsValidUtf8(File()));
    ASSERT_EQ(Lines().size(), 4U);
    EXPECT_NEAR(Lines()[0].size(), LogSystem::kLongestLine - 1, 1);
}

TEST_F(Logging, AFailingFileNeverReachesTheCaller) {
    // On Linux /dev/full can be opened, but writing to it fails as if the disk were full.
    LogSystem full("full", "/dev/");
    EXPECT_NO_THROW(full.Log(std::string(9000, 'x')));

    // No folder can be made below /dev/null, so the file cannot be created. The message then goes
    // to Log.txt in the data folder and is not lost.
    LogSystem unopened("a.txt", "/dev/null/logs/");
    EXPECT_FALSE(unopened.bCreateFile());
    unopened.Log("kept");
    EXPECT_THAT(support::ReadLog(dataFolder.Path(), "Log.txt"), EndsWith("] kept\n"));
}

TEST_F(Logging, LinesOfSeveralThreadsStayWhole) {
    constexpr int kLinesEach = 200;
    CommonLog::Log("a|a");
    {
        const auto write = [](const char* word) {
            for (int i = 0; i < kLinesEach; ++i) CommonLog::Log("{0}|{0}", word);
        };
        const std::jthread first(write, "a");
        const std::jthread second(write, "b");
    }
    // The inner block has joined both threads by now, so the file is complete: 2 * 200 lines and
    // the one written before them.
    EXPECT_EQ(Lines().size(), 2 * kLinesEach + 1U);
    // Each line names its thread on both sides of the bar, so a mixture such as "a|b" reveals two
    // interleaved writes.
    EXPECT_THAT(Lines(), testing::Each(testing::MatchesRegex(R"(\[[^]]*\] (a\|a|b\|b))")));
}

TEST_F(Logging, AWarningAboutAnArgumentIsALineOfItsOwn) {
    CommonDebug::Logf("at {0}!", base::DateTime(2024, 1, 2));
    // The warning arises while the message is still being built, yet it must come out as a whole
    // line before it and not in its middle.
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr("UString"), EndsWith("at 2024-01-02 00:00:00!")));
}

TEST_F(Logging, ASerialNumberSelectsAUserLog) {
    CommonLog::SetSN("7");
    CommonLog::Log("mine");
    CommonLog::SetSN("");
    CommonLog::Log("ours");
    EXPECT_THAT(support::ReadLog(dataFolder.Path(), "RVK_log_(7).txt"), EndsWith("] mine\n"));
    EXPECT_THAT(Lines(), ElementsAre(EndsWith("] ours")));
}

TEST_F(Logging, ExceptionsThatTheEngineCaughtAreRecordedOnce) {
    CommonDebug::RecordEngineErrors();
    // A second call must not register a second listener, or the exception below would be logged
    // twice.
    CommonDebug::RecordEngineErrors();
    engine::Guarded([] { throw std::runtime_error("boom"); });
    // Recording only observes the error; the fixture still receives it.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_THAT(Lines(), ElementsAre(HasSubstr("]Message : boom //// Stacktrace : ")));
}

TEST_F(Logging, AnAddressThatTheEngineRefusesIsRecordedOnce) {
    CommonDebug::RecordEngineErrors();
    CommonDebug::RecordEngineErrors();
    engine::application::OpenAddress("file:///etc/passwd");
    EXPECT_THAT(Lines(), ElementsAre(EndsWith("]Not opened, as it is no web or mail address: file:///etc/passwd")));
}

TEST(TextBuilder, SpellsValues) {
    using Doubles = std::numeric_limits<double>;
    const std::vector<std::pair<LogValue, std::string>> cases{
        {std::numeric_limits<int>::min(), "-2147483648"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {true, "True"},
        {'c', "c"},
        {1.0f, "1.0"},
        {0.1f, "0.1"},
        {-1.25, "-1.25"},
        {1e20, "100000000000000000000.0"},
        {Doubles::quiet_NaN(), "NaN"},
        {-Doubles::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(UString(40).Append(value).View(), text);
        // Count must predict the exact length that Append writes, so both are checked with the
        // same values. The smallest int is included because its negation does not fit in an int.
        EXPECT_EQ(UString::Count(value), std::ssize(text));
    }
    // An empty {} takes the first argument. Doubled braces are no escape: the inner {1} is
    // replaced and the outer pair stays. Indexes without an argument, even one too large for an
    // integer, and a lone brace are copied as they are.
    EXPECT_EQ(UString(60).AppendFormat("{}{1} {{1}} {2} {99999999999999999999999} {", "a", 7).View(),
              "a7 {7} {2} {99999999999999999999999} {");
}

TEST(TextBuilder, AWriteThatDoesNotFitChangesNothing) {
    UString text("abc", 5);
    EXPECT_THAT([&] { text.Append("def"); }, testing::ThrowsMessage<std::out_of_range>("Out of capacity. 6 > 5"));
    EXPECT_THROW(text.Append(123), std::out_of_range);
    // The x alone would fit, but "x0.5" needs 7 of 5 places, so a partly written result has to be
    // undone.
    EXPECT_THROW(text.AppendFormat("x{0}", 0.5), std::out_of_range);
    EXPECT_THROW(text.Set('x', 5), std::out_of_range);
    EXPECT_EQ(text.UnsafeText(), std::string("abc\0\0", 5));
}

TEST(TextBuilder, ElapsedTimeIsMinutesSecondsAndHundredths) {
    std::string report;
    EXPECT_EQ(LogExtenstion::appandElapsed(report, "load", base::TimeSpan::FromSeconds(62.5)), "load (01:02.50 ms)\n");
}

}  // namespace
