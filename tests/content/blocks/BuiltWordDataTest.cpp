// The word data the content build made, as the game reads it: for every
// offered language, levels 1 to 2000 are there, every level word is a word of
// the dictionary, and random strings of the alphabet are not. Reads the
// build's resources (TAMARIND_TEST_RESOURCES elsewhere); skipped when the
// content has not been built.

#include "content/blocks/AllWordsStorage.h"

#include "content/levels/CharsLookup.h"
#include "engine/Assets.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace Tamarind {
namespace {

constexpr int BuiltInLevels = 2000;
constexpr int RandomStrings = 1000;

TEST(BuiltWordDataTest, EveryOfferedLanguageHasItsLevelsAndTheirWords)
{
    const char* folder = std::getenv("TAMARIND_TEST_RESOURCES");
    Engine::Assets::SetRoot(folder ? folder : TAMARIND_RESOURCES);
    if (!Engine::Assets::Exists("BlocksWordsData/EN/all_words")) {
        Engine::Assets::SetRoot(".");
        GTEST_SKIP() << "no word data under " << (folder ? folder : TAMARIND_RESOURCES);
    }
    std::mt19937 random(3);
    for (int l = 0; l < LanguageCount; ++l) {
        const auto language = static_cast<Language>(l);
        if (!IsOffered(language)) continue;
        SCOPED_TRACE(std::string(LanguageName(language)));
        AllWordsStorage::LoadLanguage(language);
        ASSERT_GT(AllWordsStorage::Dictionary()->Count(), 0u);
        for (int n = 1; n <= BuiltInLevels; ++n) {
            const auto level = AllWordsStorage::FindLevelData(n);
            ASSERT_TRUE(level) << "level " << n;
            ASSERT_GE(level->Words.size(), 3u) << "level " << n;
            for (const auto& word : level->Words) ASSERT_TRUE(AllWordsStorage::IsWord(word)) << word;
        }
        // Random strings of the alphabet at the lengths words have: a short
        // one is now and then a word by chance, a long one next to never.
        const auto letters = CharsLookup::CharsForLanguage(language);
        int accepted = 0, acceptedLong = 0;
        for (int i = 0; i < RandomStrings; ++i) {
            std::u32string word;
            const int length = 3 + static_cast<int>(random() % 6);
            for (int n = length; n > 0; --n) word += letters[random() % letters.size()];
            const bool isWord = AllWordsStorage::IsWord(Engine::EncodeUtf8(word));
            accepted += isWord ? 1 : 0;
            acceptedLong += isWord && length >= 6 ? 1 : 0;
        }
        EXPECT_LT(accepted, RandomStrings / 10);
        EXPECT_EQ(acceptedLong, 0);
    }
    Engine::Assets::SetRoot(".");
}

} // namespace
} // namespace Tamarind
