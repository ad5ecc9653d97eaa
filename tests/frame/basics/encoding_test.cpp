/*
 * Checks encryption, JSON lists, cell parsing and text conversion against fixed expected values.
 * The file cipher is compared with the openssl command line tool in both directions, so an error
 * made alike in encrypting and decrypting would still show. Most failures are expected as an empty
 * optional, while malformed JSON and out-of-range numbers throw.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/files.h"
#include "engine/application.h"
#include "frame/encoding/bit_convert_utility.h"
#include "frame/encoding/encoding_utility.h"
#include "frame/encoding/encryption_utility.h"
#include "frame/encoding/json_helper.h"
#include "frame/encoding/parse_utility.h"
#include "support/fixtures/engine_test.h"

namespace {

class FileCipher : public support::EngineTest {
protected:
    // Passes the data through files in the test's data folder. The output file is read only if the
    // command succeeds, so a result left by an earlier call is not mistaken for a new one.
    std::optional<std::string> RunOpenSsl(std::string_view direction, std::string_view input) const {
        const auto in = dataFolder.Path() / "in";
        const auto out = dataFolder.Path() / "out";
        base::ReplaceFile(in, input);
        // Each key byte must become two hex digits, so 10 is written "0a"; without the padding the
        // key would come out too short.
        const auto command =
            fmt::format("openssl enc {} -aes-256-ecb -K {:02x} -in '{}' -out '{}'", direction,
                        fmt::join(engine::application::Settings().fileKey, ""), in.string(), out.string());
        return std::system(command.c_str()) == 0 ? base::ReadFile(out) : std::nullopt;
    }
};

TEST_F(FileCipher, AgreesWithOpenSslInBothDirections) {
    // The lengths 0, 16 and 29 cover no data, one exact block and a partial second block. The
    // explicit 29 keeps the text behind the embedded null.
    for (const std::string& plain :
         {std::string(), std::string(16, 'a'), std::string("악보\0 and more than a block", 29)}) {
        const auto ours = EncryptionUtility::EncryptData(plain, EncryptType::File).value();
        // Padding is added even to full blocks: 0 bytes become 16, while 16 and 29 both become 32.
        EXPECT_EQ(ours.size(), 16 * (plain.size() / 16 + 1));
        EXPECT_EQ(RunOpenSsl("-d", ours), plain);
        EXPECT_EQ(EncryptionUtility::DecryptData(RunOpenSsl("-e", plain).value(), EncryptType::File), plain);
    }
}

TEST_F(FileCipher, FailuresGiveNothing) {
    const std::string key(32, 'k');
    const auto secret = EncryptionUtility::Encrypt("secret", key).value();
    EXPECT_FALSE(EncryptionUtility::Decrypt(secret, std::string(32, 'x')));
    // Dropping one byte leaves a length that is no multiple of the 16-byte block.
    EXPECT_FALSE(EncryptionUtility::Decrypt(secret.substr(1), key));
    EXPECT_FALSE(EncryptionUtility::Decrypt("", key));
    EXPECT_FALSE(EncryptionUtility::Encrypt("secret", "short key"));
    EXPECT_EQ(EncryptionUtility::EncryptData("plain", EncryptType::None), "plain");
}

struct Scored {
    int score = 0;
    RECORD(score)
};

TEST(JsonArrays, AnEmptyArrayStandsForNothing) {
    EXPECT_FALSE(JsonHelper::FromJson<Scored>("[]"));
    EXPECT_FALSE(JsonHelper::FromJson<Scored>(""));
    // Only the exact text "[]" counts as no value. With a space inside it is parsed and gives an
    // empty vector, so callers have to expect both results.
    EXPECT_TRUE(JsonHelper::FromJson<Scored>("[ ]").value().empty());
    EXPECT_FALSE(JsonHelper::ToListJson(std::vector<Scored>()));
    EXPECT_THROW(JsonHelper::FromJson<Scored>("[{"), base::JsonError);

    const std::string json = R"([{"score":1},{"score":2}])";
    EXPECT_EQ(JsonHelper::ToListJson(JsonHelper::FromJson<Scored>(json).value()), json);
}

TEST(CellParsing, StrictForTablesAndForgivingWithAFallback) {
    using SWUtility::ParseUtility::GetValue;
    EXPECT_EQ(GetValue<float>("1.5"), 1.5f);
    EXPECT_TRUE(GetValue<bool>("TRUE"));
    // Text that is no spelling of true reads as false and does not throw.
    EXPECT_FALSE(GetValue<bool>("1"));
    EXPECT_EQ(GetValue<unsigned>("5"), 0U);
    // One above the largest 8-bit value, so it must be refused and not wrap to 0.
    EXPECT_THROW(GetValue<std::uint8_t>("256"), base::FormatError);
    EXPECT_EQ(SW::ParsingExtensions::Parse("abc", 7), 7);
    EXPECT_EQ(SW::ParsingExtensions::Parse("-3", 7), -3);
    // Reversing the bytes of 0x00000001 gives 0x01000000, which is 16777216.
    EXPECT_EQ(SWUtility::BitConvertUtility::ConvertEndian(1), 16777216);
}

TEST(TextBytes, TextSurvivesTheRoundAndMalformedBytesAreReplaced) {
    using namespace SWUtility::EncodingUtility;
    EXPECT_EQ(GetString(GetBytes("악보 é")), "악보 é");
    // C3 opens a two-byte character, but the text ends there, so the lone byte becomes one
    // replacement character.
    EXPECT_EQ(GetString("ok\xC3"), "ok\uFFFD");
}

}  // namespace
