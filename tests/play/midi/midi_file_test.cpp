/*
 * Reads small in-memory MIDI files and checks the resulting events, the errors and the merged
 * sequence. Events are compared as text: Describe sends each message through a visitor and writes
 * its delta ticks and data on one line. A header that is not accepted makes ReadMidiBytes return
 * false, while a broken track makes it throw, so the two are tested apart. One sample file serves
 * the reading, truncation and damage tests.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "play/midi/file/long_messages.h"
#include "play/midi/file/midi_reader.h"
#include "play/midi/file/short_messages.h"
#include "play/midi/midi_bytes.h"

namespace MIDI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The text between header and track ends in a partial track ID, which the reader has to skip. 07
// A1 20 is a tempo of 500000 microseconds, 81 70 is a delta of 1 * 128 + 112 = 240 ticks, and 3E
// 65 has no status byte of its own, so it runs on under 91.
const std::string kEveryKindOfEvent = MidiHeader() + "junk MTr " +
                                      MidiTrack(
                                          "00 FF 51 03 07 A1 20  00 C0 18  00 91 3C 64  81 70 3E 65  "
                                          "00 F0 02 7E F7  05 F8  00 FF 00 02 00 01");

std::vector<std::string> Describe(const Track& track) {
    struct Describer : IMidiMessageVisitor {
        void Visit(const ChannelMessage& message) override {
            text += std::to_string(message.Status()) + "," + std::to_string(message.Data1()) + "," +
                    std::to_string(message.Data2());
        }
        void Visit(const MetaMessage& message) override { text += "meta " + std::to_string(int(message.Type())); }
        void Visit(const SysExMessage& message) override { text += "sysex " + std::to_string(message[0]); }
        std::string text;
    };
    std::vector<std::string> lines;
    for (const MidiEvent& event : track.MidiEvents()) {
        Describer describer;
        // An event that reaches none of the Visit methods leaves only its ticks, as F8 does with
        // "+5 ".
        if (event.Message()) event.Message()->Accept(describer);
        lines.push_back("+" + std::to_string(event.Ticks()) + " " + describer.text);
    }
    return lines;
}

TEST(MidiReader, ReadsEveryKindOfEvent) {
    MidiReader reader;
    ASSERT_TRUE(reader.ReadMidiBytes(kEveryKindOfEvent));
    const Track& track = reader.MidiTracks().at(0);
    EXPECT_THAT(Describe(track), ElementsAre("+0 meta 81", "+0 192,24,0", "+0 145,60,100", "+240 145,62,101",
                                             "+0 sysex 126", "+5 ", "+0 meta 0", "+0 meta 47"));
    EXPECT_EQ(MetaMessage::PackTempo(*track[0].As<MetaMessage>()), 500000);
    EXPECT_EQ(reader.GetSequence().Division(), 480);
    EXPECT_EQ(reader.GetSequence().GetLength(), 245);
}

TEST(MidiReader, RefusesWrongHeaders) {
    // In turn: a header length of 7 instead of 6, format 3, and format 0 with two tracks. Two
    // valid tracks follow, so only the header can be the cause.
    for (const std::string& header :
         {"MThd" + Hex("00 00 00 07 00 00 00 01 01 E0"), MidiHeader("00 03 00 01"), MidiHeader("00 00 00 02")}) {
        EXPECT_FALSE(MidiReader().ReadMidiBytes(header + MidiTrack("") + MidiTrack("")));
    }
}

TEST(MidiReader, NamesWhatIsWrongWithATrack) {
    std::string overflow;
    // FF FF FF 7F is the largest delta, 268435455. Eight of them add up to 2147483640, which still
    // fits a 32-bit int; the ninth passes 2147483647.
    for (int i = 0; i < 9; ++i) overflow += "FF FF FF 7F F8 ";
    const std::vector<std::pair<std::string, std::string>> cases{
        {MidiTrack("00 FF 51 02 07 A1"), "Length of data out of range for meta message."},
        {MidiTrack("00 3C 64"), "Message is not a channel message."},
        {MidiTrack("00 90 3C 80"), "Second data byte for short message out of range."},
        {MidiTrack("FF FF FF FF 00 F8"), "malformed"},
        {MidiTrack("00 F0 FF FF FF 7F"), "malformed"},
        {MidiTrack(overflow), "malformed"},
        {"no track here", "ends too early"},
    };
    for (const auto& [track, message] : cases) {
        EXPECT_THAT([&] { MidiReader().ReadMidiBytes(MidiHeader() + track); },
                    ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST(MidiReader, NoTruncatedFileIsTakenForWhole) {
    for (std::size_t length = MidiReader::FileHeaderID.size(); length < kEveryKindOfEvent.size(); ++length) {
        EXPECT_THROW(MidiReader().ReadMidiBytes(kEveryKindOfEvent.substr(0, length)), std::runtime_error) << length;
    }
}

TEST(MidiReader, ADamagedFileIsReadOrRefusedButNeverOverrun) {
    base::Random random;
    random.Seed(1);
    int refused = 0;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        std::string bytes(kEveryKindOfEvent);
        for (int damage = 0; damage <= attempt % 16; ++damage) {
            // The first 14 bytes, the header, stay whole, so the outcome is a successful read or
            // an exception, not false.
            bytes[random.Range(14, static_cast<int>(bytes.size()))] = static_cast<char>(random.Range(0, 256));
        }
        try {
            MidiReader reader;
            ASSERT_TRUE(reader.ReadMidiBytes(bytes));
            for (const Track& track : reader.MidiTracks()) {
                EXPECT_EQ(track.MidiEvents().back().As<MetaMessage>()->Type(), MetaType::EndOfTrack);
            }
        } catch (const std::exception&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(MidiSequence, MergesByTimeAndFollowsMuteAndSolo) {
    MidiReader reader;
    ASSERT_TRUE(reader.ReadMidiBytes(MidiHeader("00 01 00 02") + MidiTrack("00 C0 01  14 C0 02  00 F8") +
                                     MidiTrack("0A C1 03  0A C1 04  0A C1 05")));
    Sequence& sequence = reader.GetSequence();
    // Both tracks have events at tick 20, and there the first track's come first. The two end
    // markers become one, at tick 30.
    EXPECT_THAT(Describe(sequence.GetMergedTrack()), ElementsAre("+0 192,1,0", "+10 193,3,0", "+10 192,2,0", "+0 ",
                                                                 "+0 193,4,0", "+10 193,5,0", "+0 meta 47"));
    sequence[1].SetSolo(true);
    EXPECT_EQ(Describe(sequence.GetMergedTrack()), Describe(sequence[1]));
    sequence[1].SetMute(true);
    EXPECT_EQ(sequence.GetMergedTrack().Count(), 0);
    // Event 1 stands at tick 20, so moving it by -21 would put it before zero.
    EXPECT_THAT([&] { sequence[0].Slide(1, -21); }, ThrowsMessage<std::out_of_range>("Slide amount out of range."));
}

}  // namespace
}  // namespace MIDI
