// The mini game's word lists: how a list is read, the order in which Get
// gives its words, the fallbacks, and the reload on a language change.

#include "MiniGameFixture.h"

#include "content/levels/CharsLookup.h"
#include "engine/ui/RichText.h"

#include <algorithm>

namespace MiniGameTest {
namespace {

using MiniLevelServiceTest = MiniGameFixture;

bool Contains(const std::vector<std::string>& list, const std::string& word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

TEST_F(MiniLevelServiceTest, ReadsWordsOfFiveAndSixLettersInFileOrderCountingLettersNotBytes)
{
    // CAT and NOTEBOOK have the wrong length and the blank line is no word. ÄPFEL takes 6 bytes
    // and ΣΠΙΤΙ 10, yet both have five letters; МОЛОКО has six in 12 bytes and counts although no
    // line end follows it.
    words->Fill("PLANT\r\nCAT\nGARDEN\r\nÄPFEL\nΣΠΙΤΙ\n\nNOTEBOOK\nHOUSE\nМОЛОКО");
    EXPECT_EQ(words->Levels5(), (std::vector<std::string>{"PLANT", "ÄPFEL", "ΣΠΙΤΙ", "HOUSE"}));
    EXPECT_EQ(words->Levels6(), (std::vector<std::string>{"GARDEN", "МОЛОКО"}));
}

TEST_F(MiniLevelServiceTest, GivesEachListInOrderThenRandomWordsAndStoresOneBeyondTheLastGiven)
{
    LS::Set(SKe::LastGivenMiniIdx5, 9); // the positions start at 0 on every start all the same
    EXPECT_EQ(words->Get(), "PLANT");
    EXPECT_EQ(LS::Get(SKe::LastGivenMiniIdx5), 1);
    EXPECT_EQ(words->Get(), "HOUSE");
    // Both five-letter words are used up, so these calls draw from the six-letter list. The stored
    // index goes to 3 with the first of them and stays there.
    for (int i = 0; i < 3; ++i) {
        const auto word = words->Get();
        ASSERT_TRUE(word);
        EXPECT_TRUE(Contains(words->Levels6(), *word)) << *word;
        EXPECT_EQ(LS::Get(SKe::LastGivenMiniIdx5), 3);
    }
    // With a wheel of five letters the six-letter list is read in order. It starts at GARDEN, so
    // the random draws above have not moved its position.
    LS::Set(SKe::MaxWheelLetter, 5);
    EXPECT_EQ(words->Get(), "GARDEN");
    EXPECT_EQ(words->Get(), "STREAM");
    EXPECT_EQ(LS::Get(SKe::LastGivenMiniIdx6), 2);
}

TEST_F(MiniLevelServiceTest, FallsBackToTheOtherLengthAndAnswersNothingWithoutWords)
{
    words->Fill("PLANT\n");
    EXPECT_EQ(words->Get(), "PLANT");
    EXPECT_EQ(words->Get(), "PLANT") << "no six-letter word: a five-letter one";
    LS::Set(SKe::MaxWheelLetter, 6);
    EXPECT_EQ(words->Get(), "PLANT");
    // An empty text clears what was loaded before, and Get then answers nullopt for either wheel
    // size tried here.
    words->Fill("");
    EXPECT_FALSE(words->HasWords());
    EXPECT_EQ(words->Get(), std::nullopt);
    LS::Set(SKe::MaxWheelLetter, 3);
    EXPECT_EQ(words->Get(), std::nullopt);
}

TEST_F(MiniLevelServiceTest, ReadsTheListOfANewLanguageAtOnceAndNoneWhereThereIsNone)
{
    Write("DE", "APFEL\nGARTEN\n");
    // No Load is called: setting the language is enough to replace both lists, so the German file
    // has to be written first.
    LS::Set(SKe::Language, Language::DE);
    EXPECT_EQ(words->LoadedLanguage(), Language::DE);
    EXPECT_EQ(words->Levels5(), std::vector<std::string>{"APFEL"});
    EXPECT_EQ(words->Levels6(), std::vector<std::string>{"GARTEN"});
    // French has no file. The German words must not linger, and the missing list is reported above
    // Info level, which is how it reaches console.
    LS::Set(SKe::Language, Language::FR);
    EXPECT_FALSE(words->HasWords());
    EXPECT_TRUE(std::any_of(console.begin(), console.end(),
                            [](const std::string& line) { return line.find("MiniLevels/FR") != std::string::npos; }));
}

TEST_F(MiniLevelServiceTest, EveryOfferedLanguageHasFiveHundredWordsOfEachLengthInItsAlphabet)
{
    const std::filesystem::path built = TAMARIND_RESOURCES;
    if (!std::filesystem::exists(built / "MiniLevels" / "EN.txt"))
        GTEST_SKIP() << "the content build has not made the mini game's lists";
    // The fixture's own folder holds a four-word list, so the root moves to the built resources;
    // the fixture's destructor sets it back.
    Engine::Assets::SetRoot(built);
    for (int index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        if (!IsOffered(language)) continue;
        SCOPED_TRACE(LanguageName(language));
        words->Load(language);
        EXPECT_GE(words->Levels5().size(), 500u);
        EXPECT_GE(words->Levels6().size(), 500u);
        // The words are decoded to code points before the lookup, as a byte of a Greek or Cyrillic
        // letter would match nothing. The first foreign letter ends the test and prints its word.
        for (const auto* list : {&words->Levels5(), &words->Levels6()})
            for (const auto& word : *list)
                for (char32_t letter : Engine::DecodeUtf8(word))
                    ASSERT_TRUE(CharsLookup::Contains(language, letter)) << word;
    }
}

} // namespace
} // namespace MiniGameTest
