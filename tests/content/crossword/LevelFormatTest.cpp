// The crossword level bytes and text forms, pinned by small fixtures: both
// versions, 1-byte and 2-byte positions, placed and bonus words.

#include "content/crossword/Level.h"

#include <gtest/gtest.h>

#include "../../TempFolder.h"

#include <fstream>
#include <sstream>

namespace Tamarind {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads bytes written as hex pairs. The stream splits at any run of spaces, so the double spaces
// in the fixtures only set the entries apart for the reader. Empty text gives no bytes.
Bytes Hex(std::string_view text)
{
    Bytes out;
    std::istringstream in{std::string(text)};
    for (std::string byte; in >> byte;) out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

// Holds what is needed to build a level, together with the bytes it must turn into, so one entry
// can test writing and reading.
struct Fixture {
    const char* name;
    Language language;
    const char* letters;
    int width, height;
    std::vector<Word> words;
    const char* bytes;
};

// Each level and the exact bytes ToBytes writes for it.
const std::vector<Fixture>& Fixtures()
{
    // The spaces split each string into the header, then one entry per word. The header has width,
    // height, seed count and seed codes, with FF in front in version 2. A position is row times
    // width plus column: DOG at (2, 10) in a grid 12 wide is 122, or 7A. With two bytes the low
    // one comes first and the top bit of the second marks a horizontal word, hence 7A 80.
    static const std::vector<Fixture> fixtures = {
        {"v1, 1-byte positions, a bonus word",
         Language::EN,
         "cat",
         3,
         3,
         {Word("CAT", Direction::Horizontal, 0, 0), Word("ACT", Direction::Vertical, 1, 0),
          Word("AT", Direction::None, -1, -1)},
         "03 03 03 02 00 13  80 30 12  01 31 02  FF 21 20"},
        {"v1, 2-byte positions (12 x 11)",
         Language::EN,
         "DOG",
         12,
         11,
         {Word("DOG", Direction::Horizontal, 2, 10), Word("GOD", Direction::Vertical, 11, 5),
          Word("GO", Direction::None, -1, -1)},
         "0C 0B 03 03 0E 06  7A 80 30 12  47 00 32 10  FF FF 22 10"},
        {"v1, Cyrillic seed letters",
         Language::RU,
         "КОТ",
         3,
         1,
         {Word("КОТ", Direction::Horizontal, 0, 0)},
         "03 01 03 0B 0F 13  80 30 12"},
        {"v2, a letter outside the seed letters",
         Language::EN,
         "AB",
         4,
         2,
         {Word("CAB", Direction::Horizontal, 1, 0), Word("ABC", Direction::None, -1, -1)},
         "FF 04 02 02 00 01  81 03 02 00 01  FF 03 00 01 02"},
        {"v2, 2-byte positions (20 x 10)",
         Language::EN,
         "XY",
         20,
         10,
         {Word("XYZ", Direction::Vertical, 19, 7)},
         "FF 14 0A 02 17 18  9F 00 03 17 18 19"},
        {"no words", Language::EN, "ABC", 2, 2, {}, "02 02 03 00 01 02"},
    };
    return fixtures;
}

// Builds the level through the public calls. The words are copied in, since the fixtures are const
// and shared by several tests.
Level Make(const Fixture& fixture)
{
    Level level(fixture.language, fixture.letters, fixture.width, fixture.height);
    for (const auto& word : fixture.words) level.Add(word);
    return level;
}

TEST(LevelFormatTest, FixturesWriteAndReadBackByteForByte)
{
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        const auto expected = Hex(fixture.bytes);
        const auto level = Make(fixture);
        // Writing is checked against the fixed bytes first, so a matching mistake in writer and
        // reader cannot cancel out below.
        EXPECT_EQ(level.ToBytes(), expected);

        const auto read = Level::FromBytes(fixture.language, expected);
        EXPECT_EQ(read.Words(), level.Words());
        EXPECT_EQ(read.Letters(), level.Letters());
        EXPECT_EQ(read.Width(), fixture.width);
        EXPECT_EQ(read.Height(), fixture.height);
        EXPECT_EQ(read.ByteArray(), expected);
        EXPECT_EQ(read.ToBytes(), expected);

        // The version-2 form of the same level reads back to the same words.
        const auto v2 = level.ToBytesV2();
        // The first byte tells the versions apart, so FromBytes can read either form without being
        // told which it is.
        EXPECT_EQ(v2.front(), Level::Version2Marker);
        EXPECT_EQ(Level::FromBytes(fixture.language, v2).Words(), level.Words());
        // Compared in the version-2 form, because ToBytes would go back to version 1 for a level
        // that fits it.
        EXPECT_EQ(Level::FromBytesV2(fixture.language, v2).ToBytesV2(), v2);
    }
}

TEST(LevelFormatTest, BothTextFormsRoundTrip)
{
    for (const auto& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        const auto bytes = Hex(fixture.bytes);
        const auto base64 = Level::EncodeBase64(bytes);
        for (const auto& text :
             {std::string(Level::Base64Prefix) + base64, std::string(Level::Base64Prefix) + base64 + "|extra",
              std::string(Level::Base64Prefix) + "\"" + base64 + "\"", base64 + "|", base64 + "|anything|else",
              "\"" + base64 + "\"|x"}) {
            // Text counts as a level if it has the prefix or a bar. Quotes round the base64 are
            // dropped, and so is whatever follows the first bar.
            const auto level = Level::FromText(fixture.language, text, "set");
            ASSERT_TRUE(level) << text;
            EXPECT_EQ(level->ToBytes(), bytes) << text;
            EXPECT_EQ(level->LevelsetName(), "set");
            EXPECT_EQ(Level::EncodeBase64(*level->ByteArray()), base64);
        }
        EXPECT_FALSE(Level::FromText(fixture.language, base64, "set")) << "bare base64 has no \"|\"";
    }
}

// A one-byte position gives its top bit to the direction and keeps FF for bonus words, so fewer
// than 128 cells can be told apart. The pairs 126 x 1 and 127 x 1 sit on either side of the limit.
TEST(LevelFormatTest, PositionsTakeTwoBytesPast126Cells)
{
    // grid size -> bytes of one bonus word's position
    for (auto [width, height, positionBytes] : {std::tuple{9, 9, 1}, {12, 11, 2}, {126, 1, 1}, {127, 1, 2}}) {
        Level level(Language::EN, "AB", width, height);
        level.Add(Word("AB", Direction::None, -1, -1));
        const auto bytes = level.ToBytes();
        // Five header bytes are width, height, seed count and two seed codes. The last two hold
        // the word: its length and two indexes are three half bytes, filled up to four.
        EXPECT_EQ(bytes.size(), 5u + positionBytes + 2) << width << " x " << height;
        EXPECT_EQ(bytes[5], 0xFF);
        // The last byte of the position: the same byte as above when it takes one, the second FF
        // when it takes two.
        EXPECT_EQ(bytes[5 + positionBytes - 1], 0xFF);
    }
    Level across(Language::EN, "ABC", 5, 4);
    across.Add(Word("ABC", Direction::Horizontal, 2, 1));
    // Row 1 times width 5 plus column 2 is cell 7, and a horizontal word adds 80 hex. Byte 6 is
    // the first one after three size bytes and three seed codes.
    EXPECT_EQ(across.ToBytes()[6], 0x87);
    Level down(Language::EN, "ABC", 5, 4);
    down.Add(Word("ABC", Direction::Vertical, 2, 1));
    EXPECT_EQ(down.ToBytes()[6], 0x07);
}

TEST(LevelFormatTest, LettersPackIntoFourBitSeedIndexes)
{
    Level level(Language::EN, "XBCDE", 5, 5);
    level.Add(Word("BEC", Direction::None, -1, -1));
    level.Add(Word("BECD", Direction::None, -1, -1));
    // The length comes first, then one index per letter, two to a byte. BEC is 3, 1, 4, 2, written
    // 31 42. BECD has five such values, so its last byte ends in a filler 0.
    EXPECT_EQ(level.ToBytes(), Hex("05 05 05 17 01 02 03 04  FF 31 42  FF 41 42 30"));
    // A letter given twice maps to its last place among the seed letters.
    Level twice(Language::EN, "ABA", 3, 1);
    twice.Add(Word("A", Direction::None, -1, -1));
    // The 1 is the length, the 2 the place of the second A.
    EXPECT_EQ(twice.ToBytes().back(), 0x12);
}

TEST(LevelFormatTest, WhatVersionOneCannotHoldIsWrittenInVersionTwo)
{
    // A length of 16 does not fit in four bits, which end at 15.
    Level longWord(Language::EN, "ABCDEFGHIJKLMNOP", 16, 1);
    longWord.Add(Word("ABCDEFGHIJKLMNOP", Direction::Horizontal, 0, 0));
    EXPECT_EQ(longWord.ToBytes().front(), Level::Version2Marker);
    // Version 1 would start with the width, and 255 there marks version 2.
    Level wide(Language::EN, "A", 255, 1);
    EXPECT_EQ(Level::FromBytes(Language::EN, wide.ToBytes()).Width(), 255);
    // Q is the seventeenth seed letter, index 16, one more than four bits can hold.
    Level manySeeds(Language::EN, "ABCDEFGHIJKLMNOPQ", 17, 1);
    manySeeds.Add(Word("Q", Direction::None, -1, -1));
    const auto bytes = manySeeds.ToBytes();
    EXPECT_EQ(bytes.front(), Level::Version2Marker);
    EXPECT_EQ(Level::FromBytes(Language::EN, bytes).Words(), manySeeds.Words());
}

TEST(LevelFormatTest, SeedLettersAreUpperCasedByTheLanguage)
{
    // Turkish has a dotted capital for i, so the same three letters give different seed letters in
    // Turkish and English.
    EXPECT_EQ(Level(Language::TR, "kir", 3, 1).Letters(), "KİR");
    EXPECT_EQ(Level(Language::EN, "kir", 3, 1).Letters(), "KIR");
    EXPECT_EQ(Level(Language::EN, "ab", 2, 2).ToString(), "Width: 2, Height: 2\nLetters: AB\nWords: 0");
    // A negative column or row means the word is not placed, whatever direction was passed.
    EXPECT_EQ(Word("AB", Direction::Horizontal, -1, 0).Direction, Direction::None);
}

// Each case cuts or bends one part of a small level. The English codes end at 19 hex for Z, so 1A
// is the first one beyond. In the grid 3 wide, cell 2 is the last of its row and cell 7 lies in
// the bottom row, so a second letter to the right or below has no cell.
TEST(LevelFormatTest, MalformedBytesAreAClearErrorNeverAReadPastTheEnd)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty"},
        {"00 03 01 00", "width 0"},
        {"03 00 01 00", "height 0"},
        {"FF 00 03 01 00", "v2 width 0"},
        {"03 03", "header cut short"},
        {"03 03 03 02 00", "seed letters cut short"},
        {"03 03 03 02 00 13 80 30", "v1 word cut short"},
        {"03 03 03 02 00 13 80", "entry with a position only"},
        {"0C 0B 03 03 0E 06 7A", "2-byte position cut short"},
        {"FF 04 02 02 00 01 81 03 02 00", "v2 word cut short"},
        {"03 03 01 1A", "seed code beyond the alphabet"},
        {"FF 03 03 01 00 80 01 1A", "v2 letter code beyond the alphabet"},
        {"03 03 02 00 01 80 25 00", "seed index beyond the seed letters"},
        {"03 03 02 00 01 82 20 10", "horizontal word off the grid"},
        {"03 03 02 00 01 07 20 10", "vertical word off the grid"},
        {"03 03 02 00 01 7F 10", "cell beyond the grid"},
    };
    for (auto [hex, what] : cases) EXPECT_THROW(Level::FromBytes(Language::EN, Hex(hex)), LevelFormatError) << what;
    // Every cut of a sound level either reads (it ended between entries) or fails cleanly.
    const auto whole = Hex(Fixtures()[1].bytes);
    // This fixture has six header bytes and three entries of four bytes, so 6, 10 and 14 are the
    // cuts that leave only whole entries. The full length of 18 is not among the cuts.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        try {
            const auto level = Level::FromBytes(Language::EN, part);
            EXPECT_TRUE(cut == 6 || cut == 10 || cut == 14) << cut;
        } catch (const LevelFormatError&) {}
    }
}

// Add takes these words without complaint; the error comes when the level is written. ABC is wider
// than its grid. J is neither a seed letter nor in the Italian alphabet, so neither version has a
// code for it.
TEST(LevelFormatTest, UnwritableWordsAreRefused)
{
    Level offGrid(Language::EN, "ABC", 2, 2);
    offGrid.Add(Word("ABC", Direction::Horizontal, 0, 0));
    EXPECT_THROW(offGrid.ToBytes(), LevelFormatError);
    Level foreign(Language::IT, "AB", 3, 1);
    foreign.Add(Word("ABJ", Direction::Horizontal, 0, 0));
    EXPECT_THROW(foreign.ToBytes(), LevelFormatError);
}

// The folder takes its path from temp, and members are built in the order they are declared, so
// temp has to stay first.
class LevelFileTest : public testing::Test {
protected:
    TempFolder temp;
    std::filesystem::path folder = temp.Path;
    std::filesystem::path Write(const std::string& name, const std::string& content)
    {
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before the path is returned. Binary mode keeps bytes that look like line ends
        // unchanged.
        std::ofstream(folder / name, std::ios::binary) << content;
        return folder / name;
    }
};

// FromFile is not told which form a file has; it has to find out from the content.
TEST_F(LevelFileTest, ReadsRawBytesAndBothTextForms)
{
    const auto bytes = Hex(Fixtures()[0].bytes);
    const auto base64 = Level::EncodeBase64(bytes);
    for (const auto& content :
         {std::string(bytes.begin(), bytes.end()), std::string(Level::Base64Prefix) + base64, base64 + "|note"}) {
        const auto level = Level::FromFile(Language::EN, Write("1.bytes", content), "daily");
        ASSERT_TRUE(level);
        EXPECT_EQ(level->ToBytes(), bytes);
        EXPECT_EQ(level->LevelsetName(), "daily");
    }
}

// Where FromBytes throws on damaged bytes, FromFile returns an empty result, so a caller has to
// test it before use.
TEST_F(LevelFileTest, MissingOrDamagedFilesGiveNothing)
{
    EXPECT_FALSE(Level::FromFile(Language::EN, folder / "absent.bytes", "x"));
    EXPECT_FALSE(Level::FromFile(Language::EN, folder / "no-folder" / "1.bytes", "x"));
    // A raw level holding the byte of "|" reads as text and fails to decode.
    EXPECT_FALSE(Level::FromFile(Language::EN, Write("bar.bytes", std::string("\x03\x03\x01\x00\x7C\x10", 6)), "x"));
    EXPECT_FALSE(Level::FromFile(Language::EN, Write("short.bytes", "\x03"), "x"));
    // One byte more than the largest size allowed.
    EXPECT_FALSE(Level::FromFile(Language::EN, Write("huge.bytes", std::string(Level::MaxFileBytes + 1, 'A')), "x"));
}

} // namespace
} // namespace Tamarind
