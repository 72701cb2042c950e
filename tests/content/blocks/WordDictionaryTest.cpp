/*
 * Builds dictionaries from text with a word and a number on each line, split by a bar, and asks
 * which words they hold. One test feeds hand-written lines, sound and damaged, and checks exact
 * lookup, the count and the numbers. The other fills a dictionary with 50,000 generated lines,
 * then asks for each word and for a near miss of it. A dictionary gets its whole text when it is
 * built, so the lookups may come in any order.
 */
#include "content/blocks/WordDictionary.h"

#include <gtest/gtest.h>

#include <random>

namespace Tamarind {
namespace {

TEST(WordDictionaryTest, ReadsTheLinesItCanAndSkipsTheRest)
{
    const WordDictionary dictionary("CAT|1\n"
                                    "DOG|2|more text\n"
                                    "COW|3\r\n"
                                    "\n"
                                    "EMU\n"
                                    "YAK|many\n"
                                    "OWL| -7 \n"
                                    "ELK|+4\n"
                                    "GNU|+-4\n"
                                    "BAT|99999999999\n"
                                    "ANT|2\n"
                                    "ANT|9\n"
                                    "Hen|1\n"
                                    "ÇAY|5");
    for (const char* word : {"CAT", "DOG", "COW", "OWL", "ELK", "ANT", "Hen", "ÇAY"})
        EXPECT_TRUE(dictionary.Contains(word)) << word;
    // EMU has no bar, YAK no number, GNU two signs, and the number of BAT does not fit in 32 bits.
    // The other strings differ from a stored word by case, a space or a piece of its line.
    for (const char* word : {"EMU", "YAK", "GNU", "BAT", "cat", "HEN", "CAT ", "", "COW\r", "DOG|2"})
        EXPECT_FALSE(dictionary.Contains(word)) << word;
    // Fourteen lines give eight words: five are refused, and the two ANT lines count once.
    EXPECT_EQ(dictionary.Count(), 8u);
    EXPECT_EQ(dictionary.NumberOf("OWL"), -7);
    EXPECT_EQ(dictionary.NumberOf("ANT"), 9); // the later line wins
    EXPECT_FALSE(WordDictionary().Contains("CAT"));

    // Words past the length the table keeps for itself are compared in full.
    const std::string longWord(300, 'L');
    const WordDictionary longOne(longWord + "|1|x\n" + longWord + "L|2\n");
    EXPECT_TRUE(longOne.Contains(longWord));
    EXPECT_TRUE(longOne.Contains(longWord + "L"));
    EXPECT_FALSE(longOne.Contains(longWord + "|1"));
    EXPECT_FALSE(longOne.Contains(std::string(299, 'L')));
    EXPECT_EQ(longOne.NumberOf(longWord + "L"), 2);
}

// Enough words to make the table grow past its first guess, and random
// strings that are not in it.
TEST(WordDictionaryTest, ManyWordsAllFoundAndOthersRejected)
{
    std::mt19937 random(7);
    std::vector<std::string> words;
    std::string text;
    for (int i = 0; i < 50000; ++i) {
        std::string word;
        // Lengths run from 3 to 8 letters, so short words can repeat; a repeat is no trouble, as
        // only being found is checked.
        for (int n = 3 + static_cast<int>(random() % 6); n > 0; --n) word += static_cast<char>('A' + random() % 26);
        words.push_back(word);
        text += word + "|" + std::to_string(i) + "\n";
    }
    const WordDictionary dictionary(text);
    for (const auto& word : words) ASSERT_TRUE(dictionary.Contains(word)) << word;
    // The generated words use only A to Z, so a word ending in a small a can never be one of them.
    for (const auto& word : words) ASSERT_FALSE(dictionary.Contains(word + "a"));
}

} // namespace
} // namespace Tamarind
