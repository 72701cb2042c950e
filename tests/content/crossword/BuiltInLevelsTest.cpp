// The built-in crossword levels as the content build made them, read through
// the game's own loader: every offered language has at least 1,400, and each
// is a sound level of its language.

#include "content/crossword/LevelLoader.h"
#include "content/crossword/generator/CrosswordCheck.h"
#include "engine/Assets.h"

#include <gtest/gtest.h>

namespace Tamarind {
namespace {

TEST(BuiltInLevelsTest, EveryOfferedLanguageHasItsSoundLevels)
{
    const std::filesystem::path resources = TAMARIND_RESOURCES;
    if (!std::filesystem::exists(resources / "LanguageData" / "EN" / "EN.bytes"))
        GTEST_SKIP() << "the content build has not made the crossword levels";
    const auto previous = Engine::Assets::Root();
    Engine::Assets::SetRoot(resources);
    for (int index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        if (!IsOffered(language)) continue;
        SCOPED_TRACE(LanguageName(language));
        const int count = LevelLoader::NumberOfLevels(language);
        EXPECT_GE(count, 1400);
        for (int n = 1; n <= count; ++n) {
            const auto problems = CrosswordCheck::Problems(LevelLoader::LoadLevel(language, n));
            ASSERT_TRUE(problems.empty()) << "level " << n << ": " << problems.front();
        }
    }
    Engine::Assets::SetRoot(previous);
}

} // namespace
} // namespace Tamarind
