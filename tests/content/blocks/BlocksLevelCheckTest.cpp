/*
 * Feeds single level texts to BlocksLevelCheck and compares the first problem reported with an
 * expected phrase; an empty phrase marks a good level. A last call passes no dictionary.
 */
#include "content/blocks/BlocksLevelCheck.h"

#include "content/blocks/WordDictionary.h"

#include <gtest/gtest.h>

namespace Tamarind {
namespace {

TEST(BlocksLevelCheckTest, FindsWhatWouldSpoilALevel)
{
    const WordDictionary dictionary("ÇAY|1\nŞİŞE|1\nGÜN|1\nCAT|1\n");
    struct Case {
        Language language;
        std::string_view text;
        std::string_view problem; // empty: a good level
    };
    const Case cases[] = {
        {Language::TR, "ÇAY|ŞİŞE|GÜN*null", ""},
        {Language::TR, "ÇAY|ŞİŞE", "does not read"},
        {Language::TR, "*null", "no words"},
        {Language::TR, "ÇAY|ÇAY*null", "listed twice"},
        {Language::EN, "CAT|ÇAY*null", "not in the EN alphabet"},
        {Language::TR, "ÇAY|ÇORBA*null", "not in the dictionary"},
        {Language::TR, "çay*null", "not in the TR alphabet"},
    };
    for (const auto& c : cases) {
        const auto problems = BlocksLevelCheck::Problems(c.language, c.text, &dictionary, 1);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << c.text << ": " << problems.front();
        } else {
            ASSERT_FALSE(problems.empty()) << c.text;
            // Only the first problem is compared, so the order of the checks matters: "çay" is
            // missing from the dictionary too, yet the alphabet must be named first. ÇAY in the
            // English row is in the dictionary, so only its letters can fail.
            EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        }
    }
    // Without a dictionary only the level itself is checked.
    EXPECT_TRUE(BlocksLevelCheck::Problems(Language::TR, "ÇORBA|ÇAY*null", nullptr, 1).empty());
}

} // namespace
} // namespace Tamarind
