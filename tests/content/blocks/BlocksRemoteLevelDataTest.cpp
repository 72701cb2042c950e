#include "content/blocks/BlocksRemoteLevelData.h"

#include "../../TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Tamarind {
namespace {

using Words = std::vector<std::string>;

TEST(BlocksRemoteLevelDataTest, ReadsWordsAndHint)
{
    struct Case {
        std::string_view text;
        Words words;
        std::optional<std::string> hint;
    };
    const Case cases[] = {
        {"A|B*null", {"A", "B"}, std::nullopt},
        {"  A | B  *null", {"A", "B"}, std::nullopt},
        {"CAT|DOG* Animals ", {"CAT", "DOG"}, "Animals"},
        // Empty words are dropped, so no level asks for a word nobody can spell.
        {"A||B*null", {"A", "B"}, std::nullopt},
        {"|A| |B|*null", {"A", "B"}, std::nullopt},
        {"*null", {}, std::nullopt},
        // Pieces after a second "*" are ignored.
        {"A|B*Hint*more*text", {"A", "B"}, "Hint"},
        {"A*null*x", {"A"}, std::nullopt},
        // An empty hint piece is an empty hint, not a missing one.
        {"A|B*", {"A", "B"}, ""},
        // "null" is compared before trimming.
        {"A* null", {"A"}, "null"},
        {"\xC2\xA0ÇAY\xC2\xA0|ŞİŞ*Türkçe", {"ÇAY", "ŞİŞ"}, "Türkçe"},
    };
    for (const auto& c : cases) {
        const auto level = BlocksRemoteLevelData::Deserialize(c.text);
        EXPECT_EQ(level.Words, c.words) << c.text;
        EXPECT_EQ(level.Hint, c.hint) << c.text;
    }
}

TEST(BlocksRemoteLevelDataTest, WritesTheTextThatReadsBack)
{
    EXPECT_EQ((BlocksRemoteLevelData{{"CAT", "DOG"}, "Pets"}).Serialize(), "CAT|DOG*Pets");
    EXPECT_EQ((BlocksRemoteLevelData{{"CAT", "DOG"}, std::nullopt}).Serialize(), "CAT|DOG*null");
    // An empty hint is written as no hint.
    EXPECT_EQ(BlocksRemoteLevelData::Deserialize("A|B*").Serialize(), "A|B*null");
    for (const auto* text : {"ÉTÉ|MER|SOLEIL*Vacances", "A*null", "ДОМ|КОТ*Дом"})
        EXPECT_EQ(BlocksRemoteLevelData::Deserialize(text).Serialize(), text);
}

TEST(BlocksRemoteLevelDataTest, RefusesTextsWithoutStarOrTooLong)
{
    for (const std::string& text : {std::string(), std::string("A|B|C"), std::string("A|B null")})
        EXPECT_THROW(BlocksRemoteLevelData::Deserialize(text), BlocksLevelTextError) << text;
    std::string huge(BlocksRemoteLevelData::MaxTextBytes, 'A');
    huge.back() = '*';
    EXPECT_NO_THROW(BlocksRemoteLevelData::Deserialize(huge));
    huge += "null";
    EXPECT_THROW(BlocksRemoteLevelData::Deserialize(huge), BlocksLevelTextError);
}

TEST(BlocksRemoteLevelDataTest, WritesALevelFileOnlyWhenItParses)
{
    TempFolder folder;
    const auto path = folder.Path / "Levels" / "EN" / "12.bytes";
    EXPECT_EQ(BlocksRemoteLevelData::WriteLevelFile(Language::EN, path, "SUN|SEA*null").Words, (Words{"SUN", "SEA"}));
    // Letters a tile of the language cannot show: refused before writing.
    for (const char* text : {"damaged", "SUN|SEÑ*null", "SUN|sea*null", "SUN|SE A*null"})
        EXPECT_THROW(BlocksRemoteLevelData::WriteLevelFile(Language::EN, path, text), BlocksLevelTextError) << text;
    EXPECT_NO_THROW(BlocksRemoteLevelData::WriteLevelFile(Language::ES, folder.Path / "es.bytes", "SUN|SEÑ*null"));
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "SUN|SEA*null"); // the good file stays as it was
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

// Seventy short words read well but stack past the tallest board.
TEST(BlocksRemoteLevelDataTest, ALevelThatNoBoardHoldsIsNotWritten)
{
    std::string text;
    for (int i = 0; i < 70; ++i) text += "AB|";
    text += "CD*null";
    const auto level = BlocksRemoteLevelData::Deserialize(text);
    EXPECT_EQ(level.Words.size(), 71u);
    EXPECT_EQ(level.WhyUnplayable(Language::EN), "no board holds its words");
    EXPECT_FALSE(BlocksRemoteLevelData::Deserialize("SUN|SEA|SKY*null").WhyUnplayable(Language::EN));

    TempFolder folder;
    const auto path = folder.Path / "Levels" / "EN" / "3.bytes";
    EXPECT_THROW(BlocksRemoteLevelData::WriteLevelFile(Language::EN, path, text), BlocksLevelTextError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
} // namespace Tamarind
