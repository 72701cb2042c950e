/*
 * Builds level sets from small source folders and checks which words, hints and order come out.
 * The fixture writes two sources per language, plain word lines and hinted tables, and
 * CreateLevelset merges them under a map of text settings. Words carry their source level and
 * position in their spelling, so an expectation shows where a word came from. Build is then run
 * over whole configuration folders to check file numbering and the cases that stop it.
 */
#include "content/blocks/BlocksLevelCreator.h"

#include "../../TempFolder.h"
#include "content/blocks/BlocksRemoteLevelData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Tamarind {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

void Write(const fs::path& path, std::string_view text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Lays out one configuration folder, "3", with a Hints and a Levels folder inside, each holding
// one text file per language. A test that skips WriteHints leaves the Hints folder absent, which
// is a case of its own.
class BlocksLevelCreatorTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path hints = folder.Path / "3" / "Hints";
    fs::path levels = folder.Path / "3" / "Levels";

    // Plain levels 1..count, each with `lines` words.
    void WritePlain(Language language, int count, int lines = 4)
    {
        // The ordered type keeps the levels in number order; the default one would sort "10"
        // before "2".
        nlohmann::ordered_json root;
        for (int n = 1; n <= count; ++n) {
            std::string text;
            // Level 7 starts " W7A\r\nW7B\r\n". The leading space and the carriage returns are
            // there so that tests can see them trimmed.
            for (int i = 0; i < lines; ++i) text += fmt::format("{}W{}{}\r\n", i == 0 ? " " : "", n, char('A' + i));
            root[std::to_string(n)] = text;
        }
        Write(levels / fmt::format("{}.txt", LanguageName(language)), root.dump());
    }
    void WriteHints(Language language, const std::vector<Words>& table)
    {
        // Table index 0 becomes level 1 with "Hint 1". After reordering, the hint still tells
        // which source level the words came from.
        std::map<int, BlocksHintedLevelData> hinted;
        for (std::size_t i = 0; i < table.size(); ++i) {
            auto& level = hinted[static_cast<int>(i) + 1];
            level.Id = static_cast<int>(i) + 1;
            level.Hint = fmt::format("Hint {}", i + 1);
            for (std::size_t w = 0; w < table[i].size(); ++w)
                level.Words.push_back({static_cast<int>(w) + 1, {static_cast<int>(w) + 1, "", table[i][w]}});
        }
        Write(hints / fmt::format("{}.txt", LanguageName(language)), BlocksHintedLevelData::WriteTable(hinted));
    }
    // Values are text because the creator takes its configuration as strings. The tests pass a
    // limit of 1000 to keep word length from playing a part.
    static BlocksLevelCreator::Settings Settings(int count, int limit, bool reorder, bool useAll = true)
    {
        return {{"hinted_level_count", std::to_string(count)},
                {"word_length_limit", std::to_string(limit)},
                {"use_all_words", useAll ? "1" : "0"},
                {"reorder", reorder ? "1" : "0"}};
    }
    static BlocksRemoteLevelData Level(const BlocksLevelCreator::Levelset& set, int number)
    {
        for (const auto& [n, text] : set)
            if (n == number) return BlocksRemoteLevelData::Deserialize(text);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and an empty level handed back.
        ADD_FAILURE() << "no level " << number;
        return {};
    }
};

TEST_F(BlocksLevelCreatorTest, WordLengthLimitKeepsAtLeastThreeWords)
{
    // Six plain lines are more than any hinted level here has words, so the cut to the plain line
    // count cannot remove a word and only the length limit acts.
    WritePlain(Language::EN, 2, 6);
    WriteHints(Language::EN, {{"CAT", "ANT", "ELEPHANTS", "HIPPOPOTAMUS"}, {"ANT", "ELEPHANTS", "HIPPOPOTAMUS"}});
    // Starts from the real configuration 3, so its own word length limit is what gets tested.
    auto config = BlocksLevelCreator::Config().at(3);
    config["hinted_level_count"] = "2";
    config["reorder"] = "0";
    const auto set = BlocksLevelCreator::CreateLevelset(Language::EN, config, hints, levels);
    ASSERT_EQ(set.size(), 2u);
    // HIPPOPOTAMUS is dropped from level 1, where three words remain, but kept in level 2, where
    // only two would be left.
    EXPECT_EQ(Level(set, 1).Words, (Words{"CAT", "ANT", "ELEPHANTS"}));
    EXPECT_EQ(Level(set, 2).Words, (Words{"ANT", "ELEPHANTS", "HIPPOPOTAMUS"}));
}

TEST_F(BlocksLevelCreatorTest, ReusesCutsAndFillsFromThePlainLevels)
{
    std::vector<Words> table;
    // 150 hinted levels of six words, against 200 hinted levels asked for and 210 plain ones, so
    // one set shows cutting, reuse and filling.
    for (int i = 1; i <= 150; ++i)
        table.push_back({fmt::format("H{}A", i), fmt::format("H{}B", i), fmt::format("H{}C", i), fmt::format("H{}D", i),
                         fmt::format("H{}E", i), fmt::format("H{}F", i)});
    WritePlain(Language::DE, 210, 4);
    WriteHints(Language::DE, table);
    const auto set = BlocksLevelCreator::CreateLevelset(Language::DE, Settings(200, 1000, false), hints, levels);
    ASSERT_EQ(set.size(), 210u);
    // Below 26 a hinted level is cut to its plain level's line count ...
    EXPECT_EQ(Level(set, 7).Words, (Words{"H7A", "H7B", "H7C", "H7D"}));
    EXPECT_EQ(Level(set, 7).Hint, "Hint 7");
    // ... above it keeps all its words; past 150 the hinted levels come round again.
    EXPECT_EQ(Level(set, 30).Words.size(), 6u);
    // (151 - 1) % 150 + 1 = 1, and in the same way 200 comes back to 50.
    EXPECT_EQ(Level(set, 151).Words.front(), "H1A");
    EXPECT_EQ(Level(set, 200).Words.front(), "H50A");
    // Past the hinted levels the plain lines serve, trimmed, without a hint.
    EXPECT_EQ(Level(set, 201).Words, (Words{"W201A", "W201B", "W201C", "W201D"}));
    EXPECT_EQ(set.back().second, "W210A|W210B|W210C|W210D*null");
}

TEST_F(BlocksLevelCreatorTest, OrdersByWordCountThenBoardWidth)
{
    // Eight plain lines leave the hinted levels of five, three and four words uncut, so their word
    // counts alone decide the order.
    WritePlain(Language::EN, 3, 8);
    WriteHints(Language::EN,
               {{"ONE", "TWO", "SIX", "TEN", "ALL"}, {"SUN", "SEA", "SKY"}, {"RED", "TAN", "BLUE", "PINK"}});
    const auto set = BlocksLevelCreator::CreateLevelset(Language::EN, Settings(3, 1000, true), hints, levels, 9);
    EXPECT_EQ(Level(set, 1).Words, (Words{"SUN", "SEA", "SKY"}));
    EXPECT_EQ(Level(set, 2).Words.size(), 4u);
    EXPECT_EQ(Level(set, 3).Words.size(), 5u);
    // The hint moves with its words: the shortest level was second in the table.
    EXPECT_EQ(Level(set, 1).Hint, "Hint 2");
}

TEST_F(BlocksLevelCreatorTest, WithoutHintsEveryLevelIsPlain)
{
    WritePlain(Language::EN, 3, 3);
    // With no hints file the wanted 200 hinted levels are not an error, and the plain ones serve.
    // A missing plain file, as for French below, is one.
    const auto set = BlocksLevelCreator::CreateLevelset(Language::EN, Settings(200, 9, true), hints, levels);
    EXPECT_EQ(set.front().second, "W1A|W1B|W1C*null");
    EXPECT_THROW(BlocksLevelCreator::CreateLevelset(Language::FR, Settings(200, 9, true), hints, levels),
                 LevelsetBuildError);
}

TEST_F(BlocksLevelCreatorTest, BuildNumbersFilesByConfigurationAndLanguage)
{
    for (const auto language : {Language::AZ, Language::UK}) {
        WritePlain(language, 30, 4);
        WriteHints(language, {{"AAA", "BBB", "CCC"}});
    }
    // Gives configuration 2 the same sources, so two configurations and two languages make four
    // files.
    fs::copy(folder.Path / "3", folder.Path / "2", fs::copy_options::recursive);
    fs::create_directories(folder.Path / "7" / "Levels"); // no such configuration: skipped
    TempFolder data;
    const auto written = BlocksLevelCreator::Build(folder.Path, data.Path, {Language::AZ, Language::UK}, 3);
    ASSERT_EQ(written.size(), 4u);
    // The two numbers of a language lie 28 apart, 29 and 57 for AZ, 56 and 84 for UK, so the
    // configurations do not share numbers within a language's folder.
    EXPECT_TRUE(fs::exists(data.Path / "RemoteLevelDataTEST" / "AZ" / "29.txt"));
    EXPECT_TRUE(fs::exists(data.Path / "RemoteLevelDataTEST" / "UK" / "84.txt"));
    EXPECT_TRUE(fs::exists(data.Path / "RemoteLevelDataTEST" / "AZ" / "57.txt"));
    EXPECT_TRUE(fs::exists(data.Path / "RemoteLevelDataTEST" / "UK" / "56.txt"));
    EXPECT_THROW(BlocksLevelCreator::Build(folder.Path, data.Path, {Language::FR}, 3), LevelsetBuildError)
        << "a handled language without its Levels file";

    // A folder whose name is not a number stops the build, while the unknown number 7 above was
    // merely skipped.
    fs::create_directories(folder.Path / "draft");
    EXPECT_THROW(BlocksLevelCreator::Build(folder.Path, data.Path, {Language::AZ}, 3), LevelsetBuildError);
    // Removed first, so that the next throw can only come from the missing Hints folder. Build
    // insists on that folder although CreateLevelset manages without it.
    fs::remove_all(folder.Path / "draft");
    fs::remove_all(folder.Path / "2" / "Hints");
    EXPECT_THROW(BlocksLevelCreator::Build(folder.Path, data.Path, {Language::AZ}, 3), LevelsetBuildError);
}

TEST_F(BlocksLevelCreatorTest, AnEarlyPlainLevelWithoutAHintedOneStops)
{
    WritePlain(Language::EN, 30, 4);
    WriteHints(Language::EN, {{"AAA", "BBB", "CCC"}});
    // With ten hinted levels, level 11 would have to be plain, and that is refused below 26. With
    // 25 the single hinted level repeats up to 25 and plain ones start at 26, which is allowed.
    EXPECT_THROW(BlocksLevelCreator::CreateLevelset(Language::EN, Settings(10, 9, false), hints, levels),
                 LevelsetBuildError);
    EXPECT_NO_THROW(BlocksLevelCreator::CreateLevelset(Language::EN, Settings(25, 9, false), hints, levels));
}

} // namespace
} // namespace Tamarind
