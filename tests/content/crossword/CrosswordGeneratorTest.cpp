// The crossword generator: every level it makes is sound, its bonus words are
// the rest of what the seed letters spell, and a seed repeats a run.

#include "content/crossword/generator/CrosswordGenerator.h"
#include "content/crossword/generator/CrosswordCheck.h"
#include "content/crossword/generator/CrosswordSeries.h"
#include "content/levels/CharsLookup.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

namespace Tamarind {
namespace {

// A few common English words, most common first, and a dictionary that adds rarer ones.
const std::vector<std::string> Common = {
    "EAT",   "TEA",    "SEA",    "SAT",    "SET",    "TEN",   "NET",   "ANT",   "CAN",   "RAN",    "ART",
    "RAT",   "STAR",   "RATS",   "ARTS",   "EAST",   "SEAT",  "EATS",  "NEST",  "SENT",  "NEAT",   "RANT",
    "CART",  "CARS",   "CATS",   "CAST",   "ACTS",   "CANE",  "EARN",  "NEAR",  "RACE",  "CARE",   "STARE",
    "TEARS", "RATES",  "CRATE",  "TRACE",  "REACT",  "TASTE", "STATE", "TREAT", "CREST", "START",  "SCENT",
    "CRANE", "NECTAR", "RECANT", "TRANCE", "CANTER", "CARTS", "SCARE", "RACES", "CARES", "ASCENT", "STANCE",
    "ACE",   "ARE",    "EAR",    "ERA",    "CAT",    "ACT",   "TAN",   "ATE",   "ARC",   "CAR",    "SCAR",
    "TEAR",  "RATE",   "CENT",   "SANE",   "LANE",   "LEAN",  "PLANE", "PANEL", "PLAN",  "NAP",    "PAN",
    "PEN",   "PAL",    "LAP",    "APE",    "PEA",    "LEAP",  "PALE",  "PEAL",  "PLEA",  "CLEAN",  "LANCE"};
// Copies Common while the program's statics are built, so it has to stay below Common: within one
// file they are built in the order they are written.
const std::vector<std::string> Dictionary = [] {
    auto words = Common;
    for (const char* rare : {"TARE", "AESC", "NARC", "ETNA", "ANTES", "ETAS", "ARCS", "SCAT", "TACT", "ACNE", "ACRE"})
        words.push_back(rare);
    return words;
}();

// Turns letters into their codes in the English alphabet, the form in which the generator and
// LetterCounts take seed letters. It takes whole code points, so UTF-8 text has to be decoded
// first.
std::vector<std::uint8_t> Codes(std::u32string_view letters)
{
    std::vector<std::uint8_t> codes;
    for (char32_t letter : letters) codes.push_back(CharsLookup::GetByte(Language::EN, letter));
    return codes;
}

// GoogleTest builds a new fixture for each test, so the pools start fresh every time. The numbers
// 3 and 8 bound the word length.
class CrosswordGeneratorTest : public testing::Test {
protected:
    CrosswordWordPool common{Language::EN, Common, 3, 8};
    CrosswordWordPool dictionary{Language::EN, Dictionary, 3, 8};
};

// Generates one level from each seed word and compares its words with what the dictionary pool
// says the same letters spell.
TEST_F(CrosswordGeneratorTest, ALevelIsASoundGridPlusTheOtherWordsAsBonus)
{
    for (const char* seeds : {"CRATE", "STARE", "NECTAR", "PLANE", "CARTS"}) {
        SCOPED_TRACE(seeds);
        // A fixed seed, set anew for each word, keeps a failure repeatable and independent of the
        // other seed words.
        std::mt19937_64 random(11);
        const auto level =
            CrosswordGenerator::Generate(Codes(Engine::DecodeUtf8(seeds)), common, dictionary, {}, random);
        ASSERT_TRUE(level);
        EXPECT_EQ(CrosswordCheck::Problems(*level), std::vector<std::string>{});
        // It reads back from its bytes as the same level.
        EXPECT_EQ(Level::FromBytes(Language::EN, level->ToBytes()).Words(), level->Words());

        // Every dictionary word the letters spell is in the level once, placed or bonus.
        const LetterCounts letters(Codes(Engine::DecodeUtf8(seeds)));
        // Sets make the order of the words irrelevant, but they would also hide a word that is
        // there twice. That case is left to the CrosswordCheck call above, which reports repeats.
        std::set<std::string> expected, got;
        for (const auto* word : dictionary.SpelledBy(letters)) expected.insert(Engine::EncodeUtf8(word->Letters));
        int placed = 0;
        for (const auto& word : level->Words()) {
            got.insert(word.Value);
            placed += word.IsPlaced();
        }
        EXPECT_EQ(got, expected);
        EXPECT_GE(placed, 2);
        EXPECT_NE(level->Letters(), seeds) << "the wheel is shuffled";
    }
}

TEST_F(CrosswordGeneratorTest, TooFewWordsGiveNoLevel)
{
    std::mt19937_64 random(1);
    // No word of either pool can be spelled from X, Y, Z and Q, so there is nothing to place.
    EXPECT_FALSE(CrosswordGenerator::Generate(Codes(U"XYZQ"), common, dictionary, {}, random));
    CrosswordGenerator::Options many;
    // The letters of CRATE spell more than nine common words, CART, RACE and TEAR among them, so
    // this minimum is not missed for want of words.
    many.MinWords = 9;
    EXPECT_FALSE(CrosswordGenerator::Generate(Codes(U"CRATE"), common, dictionary, many, random));
}

TEST_F(CrosswordGeneratorTest, TheSeriesIsSoundUniqueAndRepeatable)
{
    const auto levels = CrosswordSeries::Build(common, dictionary, 40, 5);
    // Has to stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_GE(levels.size(), 8u);
    EXPECT_LE(levels.front().SeedLetters().size(), 4u) << "the road starts small";
    std::set<std::u32string> wheels;
    for (const auto& level : levels) {
        EXPECT_EQ(CrosswordCheck::Problems(level), std::vector<std::string>{}) << level.ToString();
        // Sorting makes anagrams equal: CRATE and TRACE both become ACERT, so the second of them
        // would count as a repeat.
        auto sorted = level.SeedLetters();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(wheels.insert(sorted).second) << "seed letters used twice: " << level.Letters();
    }
    // Nothing is shared between runs: two threads at once make what one makes alone.
    std::vector<Level> first, second;
    // Both threads use the fixture's two pools, while each writes a vector of its own. The joins
    // have to come before the comparison reads those vectors.
    std::thread a([&] { first = CrosswordSeries::Build(common, dictionary, 40, 5); });
    std::thread b([&] { second = CrosswordSeries::Build(common, dictionary, 40, 5); });
    a.join();
    b.join();
    for (const auto* run : {&first, &second}) {
        // Equal sizes are needed before the loop, which indexes the run by the positions of the
        // first result.
        ASSERT_EQ(run->size(), levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ((*run)[i].ToBytes(), levels[i].ToBytes());
    }
}

TEST_F(CrosswordGeneratorTest, WordsOutsideTheAlphabetOrLengthsAreLeftOut)
{
    // ME is too short, J and X are not in the Italian alphabet, and the second CASA is a repeat,
    // which leaves one word.
    const CrosswordWordPool italian(Language::IT, std::vector<std::string>{"CASA", "JAZZ", "ME", "CASA", "TAXI"}, 3, 8);
    ASSERT_EQ(italian.Words().size(), 1u);
    EXPECT_EQ(italian.Words()[0].Letters, U"CASA");
}

TEST(CrosswordCheckTest, FindsWhatWouldBreakTheBoard)
{
    // Builds a small English level and returns how many problems it has. Only the number is
    // compared, so a new case should break one rule alone, or another rule could be the one that
    // answers.
    auto problems = [](std::vector<Word> words, const char* seeds = "CATSR", int width = 4, int height = 4) {
        Level level(Language::EN, seeds, width, height);
        for (auto& word : words) level.Add(std::move(word));
        return CrosswordCheck::Problems(level).size();
    };
    const auto across = Word("CAT", Direction::Horizontal, 0, 0);
    EXPECT_EQ(problems({across, Word("CAR", Direction::Vertical, 0, 0), Word("ACT", Direction::None, -1, -1)}), 0u);
    // Starting at column 1, CATS needs columns 1 to 4, and the last column of the grid is 3.
    EXPECT_GT(problems({Word("CATS", Direction::Horizontal, 1, 0)}), 0u) << "off the grid";
    // Cell (0, 0) would have to be the C of CAT and the R of RAT.
    EXPECT_GT(problems({across, Word("RAT", Direction::Vertical, 0, 0)}), 0u) << "crossing letters disagree";
    EXPECT_GT(problems({across, Word("ART", Direction::Horizontal, 0, 3)}), 0u) << "not connected";
    // TAR right below CAT makes the columns CT, AA and TR, none of them a word of the level.
    EXPECT_GT(problems({across, Word("TAR", Direction::Horizontal, 0, 1)}), 0u)
        << "side by side: runs that are no word";
    EXPECT_GT(problems({across, Word("CAT", Direction::None, -1, -1)}), 0u) << "a word twice";
    EXPECT_GT(problems({Word("TACT", Direction::Horizontal, 0, 0)}), 0u) << "more Ts than the wheel holds";
    EXPECT_GT(problems({Word("BAT", Direction::Horizontal, 0, 0)}), 0u) << "a letter that is no seed";
    EXPECT_GT(problems({Word("ACT", Direction::None, -1, -1)}), 0u) << "nothing placed";
    // CAT fills columns 0 to 2 of the top row and the C of CATS lands in column 3, so the row
    // reads CATC.
    EXPECT_GT(problems({across, Word("CATS", Direction::Vertical, 3, 0)}), 0u) << "end to end";
}

} // namespace
} // namespace Tamarind
