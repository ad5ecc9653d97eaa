/*
 * Declares a few small records and checks how they are read from JSON and written back. CardPlayer
 * serves the tests, as it brings together a base record, a list of records, an optional and a
 * 64-bit number. Malformed text, wrong types and deep nesting all have to end in a JsonError.
 */
#include "base/json/json.h"

#include <gmock/gmock.h>

namespace base {
namespace {

// Stored as its number in a single byte, so the default is written as 2, and 256 is refused when
// read.
enum class Suit : std::uint8_t { Hearts = 2 };

struct Card {
    Suit suit = Suit::Hearts;
    // Has to come out as 0.1, not with the digits that appear when the float is widened to a
    // double.
    float weight = 0.1f;
    RECORD(suit, weight)
};

struct Person {
    std::string name = "none";
    RECORD(name)
};

// The base's members are written before its own, so "name" precedes "id".
struct CardPlayer : Person {
    std::int64_t id = 0;
    bool active = false;
    std::vector<Card> cards;
    std::optional<int> seat;
    DERIVED_RECORD(Person, id, active, cards, seat)
};

TEST(Json, KeepsOrderDefaultsAndEveryDigit) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an id read by way of one would
    // end in 992. The null name and the empty card keep their defaults, the unknown "other" is
    // skipped, and the missing seat is written as null.
    const auto player = FromJson<CardPlayer>(R"({"cards":[{}],"other":[1],"id":9007199254740993,"name":null})");
    EXPECT_EQ(ToJson(player),
              R"({"name":"none","id":9007199254740993,"active":false,"cards":[{"suit":2,"weight":0.1}],"seat":null})");
}

TEST(Json, RefusesWrongTypesAndNamesTheMember) {
    // 9223372036854775808 is one more than a signed 64-bit number holds. Nothing is converted
    // between kinds: 1 is no bool and "1" is no number.
    for (const char* text : {"", "{", "[]", "null", R"({"id":"1"})", R"({"id":1.5})", R"({"id":9223372036854775808})",
                             R"({"active":1})", R"({"name":1})", R"({"cards":{}})", R"({"cards":[1]})"}) {
        EXPECT_THROW(FromJson<CardPlayer>(text), JsonError) << text;
    }
    // The message names the members from the outside in, which locates the value in a large file.
    EXPECT_THAT([] { FromJson<CardPlayer>(R"({"cards":[{"suit":256}]})"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("cards: suit: ")));
}

// A hostile file of nothing but brackets is refused where it gets too deep, before the parser has taken it all in.
TEST(Json, RefusesNestingDeeperThanTheBound) {
    const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The player, its list and the card take three levels. With the bound of 64, 61 arrays inside
    // reach it exactly and 62 go one over. They sit under an unknown member, so skipped values
    // count as well.
    const auto inAPlayer = [&](int depth) { return R"({"cards":[{"other":)" + arrays(depth) + "}]}"; };
    EXPECT_NO_THROW(json::ParseDocument(arrays(json::kDeepestNesting)));
    EXPECT_NO_THROW(FromJson<CardPlayer>(inAPlayer(json::kDeepestNesting - 3)));
    // The middle text is 16,777,216 opening brackets with no end. The message must speak of the
    // depth, not of the missing end.
    for (const std::string& text :
         {arrays(json::kDeepestNesting + 1), std::string(16U << 20U, '['), inAPlayer(json::kDeepestNesting - 2)}) {
        EXPECT_THAT([&] { FromJson<CardPlayer>(text); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("nested deeper than 64")))
            << text.substr(0, 80);
    }
}

}  // namespace
}  // namespace base
