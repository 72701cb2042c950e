/*
 * Pins the letter tables that level text is coded with. One test fixes the size of each alphabet,
 * one walks letters to codes and back, and one checks that anything outside an alphabet throws
 * instead of yielding a code.
 */
#include "content/levels/CharsLookup.h"

#include <gtest/gtest.h>

#include <set>

namespace Tamarind {
namespace {

// Level data is coded against these lengths; a changed length would silently
// re-code every built-in and downloaded level.
TEST(CharsLookupTest, EveryLanguageHasItsAlphabetOfTheFixedLength)
{
    const std::pair<Language, std::size_t> lengths[] = {
        {Language::AZ, 32}, {Language::BR, 24},  {Language::BU, 30},  {Language::CH, 47}, {Language::CS, 38},
        {Language::DA, 27}, {Language::DE, 29},  {Language::EN, 26},  {Language::ES, 25}, {Language::FI, 24},
        {Language::FR, 28}, {Language::GR, 24},  {Language::HR, 27},  {Language::HU, 32}, {Language::ID, 26},
        {Language::IT, 21}, {Language::JPH, 80}, {Language::JPK, 80}, {Language::LT, 32}, {Language::MA, 25},
        {Language::NL, 26}, {Language::NO, 26},  {Language::PL, 32},  {Language::PT, 24}, {Language::RO, 22},
        {Language::RU, 33}, {Language::SE, 27},  {Language::SK, 41},  {Language::SL, 25}, {Language::TR, 29},
        {Language::UK, 33},
    };
    // The table needs one row per language, so adding a language stops the test here until its
    // length is written down.
    ASSERT_EQ(std::size(lengths), static_cast<std::size_t>(LanguageCount));
    for (auto [language, length] : lengths) {
        const auto letters = CharsLookup::CharsForLanguage(language);
        EXPECT_EQ(letters.size(), length) << LanguageName(language);
        // A set drops repeats, so its size equals the length only when all letters differ; a
        // repeated letter would have two positions but only one code.
        EXPECT_EQ(std::set<char32_t>(letters.begin(), letters.end()).size(), length)
            << LanguageName(language) << " lists a letter twice";
    }
}

TEST(CharsLookupTest, CodesAreAlphabetPositionsBothWays)
{
    EXPECT_EQ(CharsLookup::GetByte(Language::EN, U'A'), 0);
    EXPECT_EQ(CharsLookup::GetByte(Language::EN, U'Z'), 25);
    EXPECT_EQ(CharsLookup::GetChar(Language::TR, CharsLookup::GetByte(Language::TR, U'İ')), U'İ');
    EXPECT_NE(CharsLookup::GetByte(Language::TR, U'I'), CharsLookup::GetByte(Language::TR, U'İ'));
    for (auto language : {Language::RU, Language::GR, Language::SK, Language::JPK}) {
        const auto letters = CharsLookup::CharsForLanguage(language);
        for (std::size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(CharsLookup::GetByte(language, letters[i]), i);
    }
}

TEST(CharsLookupTest, LettersAndCodesOutsideTheAlphabetFail)
{
    EXPECT_FALSE(CharsLookup::Contains(Language::IT, U'J'));
    EXPECT_THROW(CharsLookup::GetByte(Language::IT, U'J'), UnknownLetterError);
    // Lowercase is not folded to uppercase.
    EXPECT_THROW(CharsLookup::GetByte(Language::EN, U'a'), UnknownLetterError);
    // Z has code 25, so 26 is the first code past the end; 255 is the largest a byte can hold.
    EXPECT_THROW(CharsLookup::GetChar(Language::EN, 26), UnknownLetterError);
    EXPECT_THROW(CharsLookup::GetChar(Language::EN, 255), UnknownLetterError);
}

} // namespace
} // namespace Tamarind
