/*
 * Checks the text helpers by pairs of input and expected result: patterns with numbers and enums,
 * parsing, enum names, and the repair of UTF-8. The random generator is tested here too, for
 * repeating its draws and for its bounds. Input that cannot be used either throws FormatError or
 * gives an empty optional, depending on the call.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "base/text/format.h"
#include "base/text/utf8.h"

namespace base {
namespace {

// The values have gaps, and run from below zero to 255, so names cannot be found by counting up
// from 0.
enum class Weather { Unknown = -1, Sun, Rain = 7, Fog2 = 255 };
enum class Small : std::uint8_t { Only };

TEST(Format, WritesNumbersByTheirFormat) {
    // Easily broken cases: "#" shows no digit for 0, while "n0" shows one; D2 does not count the
    // minus sign; -0.01 rounds to 0.0 and loses its sign. 2.675 is stored slightly below its
    // decimal value and still has to give 2.68. INT64_MIN has no positive counterpart in 64 bits,
    // and "é" fills one place although it takes two bytes.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{0:D2}:{1:D2}", 5, 123), "05:123"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:#,###}|{1:#,###}", 1234567, 0), "1,234,567|"},
        {Format("{0:n0}|{1:n0}|{2:N}", -1000, 0, 999.999), "-1,000|0|1,000.00"},
        {Format("{0:##.##}|{1:##.##}|{2:##.##}", 0.5f, 12.0f, 2.675), ".5|12|2.68"},
        {Format("{0:0.0}|{1:0.}|{2:00}|{3:0.0}", 9.96f, 2.5, 7, -0.01), "10.0|3|07|0.0"},
        {Format("{0}|{1}|{2:X2}", 0.1f, 3.0, 10), "0.1|3|0A"},
        {Format("{0:n0}", INT64_MIN), "-9,223,372,036,854,775,808"},
        {Format("{{{1}}} {0} {2}", true, "a", Weather::Rain), "{a} True Rain"},
        {Format("{0,3}|{0,-3}|", "é"), "  é|é  |"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesMalformedPatterns) {
    // A single argument is passed, so "{1}" points past the end.
    for (const char* pattern : {"{", "}", "{1}", "{}", "{x}", "{0,x}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
}

TEST(Numbers, ParseOnlyWhatFits) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<std::int64_t>("9007199254740993"), 9007199254740993);
    // Group commas and an exponent are accepted for a double: -1,234.5 times 10 is -12345. For an
    // int the comma is refused below, as is 2147483648, one more than it holds.
    EXPECT_EQ(TryParse<double>("-1,234.5e1"), -12345.0);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    for (const char* text : {"", "1.5", "1,000", "12x", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int>(text)) << text;
    EXPECT_FALSE(TryParse<std::uint8_t>("-1"));
    EXPECT_THROW(Parse<float>("inf"), FormatError);
}

TEST(EnumNames, ComeFromTheDeclaration) {
    EXPECT_THAT(EnumValues<Weather>(),
                testing::ElementsAre(Weather::Unknown, Weather::Sun, Weather::Rain, Weather::Fog2));
    EXPECT_EQ(EnumName(Weather::Fog2), "Fog2");
    EXPECT_EQ(EnumName(Small::Only), "Only");
    // A value without a name is written as its number. Reading takes a name or a number, and names
    // must match in case.
    EXPECT_EQ(EnumName(static_cast<Weather>(3)), "3");
    EXPECT_EQ(ParseEnum<Weather>("Unknown"), Weather::Unknown);
    EXPECT_EQ(ParseEnum<Weather>("7"), Weather::Rain);
    EXPECT_FALSE(ParseEnum<Weather>("rain"));
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    // The stray byte FF becomes one replacement character. E2 82 is the beginning of a three-byte
    // character cut short, and both bytes together become one, not two.
    EXPECT_EQ(RepairUtf8("a\xFFz\xE2\x82"), "a\uFFFDz\uFFFD");
    EXPECT_EQ(ToUtf8(ToCodePoints("기타🎸")), "기타🎸");
    EXPECT_EQ(WithoutByteOrderMark("\uFEFFa"), "a");
}

TEST(Random, RepeatsForASeedAndExcludesTheEnd) {
    Random a, b;
    a.Seed(1);
    b.Seed(1);
    // Both generators draw once per round, so they stay in step and must agree throughout.
    for (int i = 0; i < 100; ++i) {
        const int drawn = a.Range(2, 4);
        EXPECT_EQ(drawn, b.Range(2, 4));
        EXPECT_THAT(drawn, testing::AnyOf(2, 3));
    }
    // An empty range gives its start.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace base
