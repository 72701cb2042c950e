/*
 * Runs AllWordsStorage against small resource and data folders and checks which level or
 * dictionary it serves. The fixture writes the built-in files, points the process-wide asset root,
 * services and store at its own members, and collects logged errors so that tests can count them.
 * The tests then follow the fallback chain: a downloaded file first, then the built-in table, then
 * a wrapped level number. BlocksLevelData's measures are checked at the end without the fixture.
 */
#include "content/blocks/AllWordsStorage.h"

#include "../../TempFolder.h"
#include "../../core/SceneFixture.h"
#include "content/blocks/BlocksLevelData.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/DataDir.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Tamarind {
namespace {

using Words = std::vector<std::string>;

// Creates the parent folders first, because a stream does not. The temporary stream closes at the
// end of its statement, so the file is complete when the call returns; binary mode keeps line ends
// as given.
void Write(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class AllWordsStorageTest : public Testing::SceneFixture {
protected:
    // Stands in for the files shipped with the game: dictionaries and built-in levels.
    TempFolder resources;
    // Root for downloaded levels, found as Levels/<language>/<number>.bytes.
    TempFolder data;
    Platform::Services services;
    // Installed as a raw pointer, so this object must outlive its time as the store.
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    std::vector<std::string> errors;
    int listener = 0;

    AllWordsStorageTest()
    {
        // The globals are set before the files are written, but nothing is loaded here; a test
        // decides when loading happens.
        Engine::Assets::SetRoot(resources.Path);
        services.Data = std::make_unique<Platform::DataDir>(data.Path);
        Platform::Services::Install(&services);
        LocalStorageManager::SetStore(store.get());
        // The callback holds this fixture's address and must be removed before the fixture dies.
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
        // English entry 3 has no star and cannot be read. That leaves levels 1, 2 and 4, and the
        // tests on skipping and wrapping rely on this hole.
        Write(resources.Path / "BlocksWordsData/EN/all_words.txt", "CAT|1\nDOG|1\nSUN|2\nSEA|3\n");
        Write(resources.Path / "BlockLocalLevels/EN.json", R"({"1": "CAT|DOG*Pets", "2": "SUN|SEA*null",
                                                               "3": "broken", "4": "SEA|CAT*null"})");
        Write(resources.Path / "BlocksWordsData/DE/all_words.txt", "HUND|1\nKATZE|1\n");
        Write(resources.Path / "BlockLocalLevels/DE.json", R"({"1": "HUND|KATZE*Tiere"})");
        AS::Language = Language::EN;
    }
    // Undoes the globals while the members they point to are still alive, since members are
    // destroyed only after this body has run.
    ~AllWordsStorageTest() override
    {
        Engine::Log::RemoveListener(listener);
        AS::HasGameLoaded = false;
        AS::Language = Language::AZ;
        LocalStorageManager::SetStore(nullptr);
        Platform::Services::Install(nullptr);
        Engine::Assets::SetRoot(".");
    }

    // Writes levels 1 to count with the number repeated in the hint, so a test can tell from
    // either which entry it was given.
    void WriteHinted(Language language, int count)
    {
        std::map<int, BlocksHintedLevelData> table;
        for (int i = 1; i <= count; ++i)
            table[i] = {.Id = i,
                        .Language = language,
                        .Hint = "Hint " + std::to_string(i),
                        .HintEnglish = "",
                        .Words = {{1, {1, "CAT", "CAT"}}}};
        Write(resources.Path / fmt::format("BlocksHintedLevelData/{}.json", LanguageName(language)),
              BlocksHintedLevelData::WriteTable(table));
    }
};

TEST_F(AllWordsStorageTest, LoadsOnceTheGameHasLoadedAndOnEveryLanguageStore)
{
    AllWordsStorage::LoadLanguage(Language::RU); // nothing there: empty, logged
    EXPECT_FALSE(AllWordsStorage::IsWord("CAT"));
    // Stored before the component exists, so it cannot hear of this change; the words still have
    // to appear once the game has loaded.
    LS::Set(SKe::Language, Language::EN);
    auto& storage = scene.Root().AddChild("words").AddComponent<AllWordsStorage>();
    Run(0.1f);
    EXPECT_FALSE(AllWordsStorage::IsWord("CAT")) << "waits for the game to load";
    AS::HasGameLoaded = true;
    Run(0.1f);
    EXPECT_TRUE(AllWordsStorage::IsWord("CAT"));
    // Lookup is case-sensitive.
    EXPECT_FALSE(AllWordsStorage::IsWord("cat"));
    EXPECT_EQ(AllWordsStorage::GetLevelData(1).Words, (Words{"CAT", "DOG"}));

    // The new language is in place before the store returns; the argument is
    // not trusted, the stored value is read back.
    LS::Set(SKe::Language, Language::DE);
    EXPECT_EQ(storage.LoadedLanguage(), Language::DE);
    EXPECT_TRUE(AllWordsStorage::IsWord("HUND"));
    EXPECT_FALSE(AllWordsStorage::IsWord("CAT"));
    EXPECT_EQ(AllWordsStorage::GetLevelData(1).Hint, "Tiere");

    // A language without resources still replaces the tables: no German
    // levels behind a Russian dictionary.
    errors.clear();
    LS::Set(SKe::Language, Language::RU);
    EXPECT_FALSE(AllWordsStorage::IsWord("HUND"));
    // Both English and German have a level 1, so a throw here shows that no earlier table is left.
    EXPECT_THROW(AllWordsStorage::GetLevelData(1), MissingLevelError);
    EXPECT_GE(errors.size(), 2u);
}

TEST_F(AllWordsStorageTest, ServesDownloadedLevelsFirstAndFallsBackToBuiltIn)
{
    AllWordsStorage::LoadLanguage(Language::EN);
    EXPECT_EQ(AllWordsStorage::LevelCount(), 3u) << "the damaged entry is skipped";
    EXPECT_FALSE(errors.empty());

    // Written after loading and served without a reload, so the folder is looked at when a level
    // is asked for.
    Write(data.Path / "Levels/EN/2.bytes", "MOON|STAR*Sky");
    EXPECT_EQ(AllWordsStorage::GetLevelData(2).Words, (Words{"MOON", "STAR"}));
    EXPECT_EQ(AllWordsStorage::GetLevelData(2).Hint, "Sky");
    // The path follows the app-state language.
    AS::Language = Language::DE;
    // The tables are still English; only the folder searched has changed. There is no
    // Levels/DE/2.bytes, so the built-in English level 2 answers.
    EXPECT_EQ(AllWordsStorage::GetLevelData(2).Words, (Words{"SUN", "SEA"}));
    AS::Language = Language::EN;

    // A damaged file is removed (to be fetched again) and the built-in one serves.
    Write(data.Path / "Levels/EN/4.bytes", "no star here");
    EXPECT_EQ(AllWordsStorage::GetLevelData(4).Words, (Words{"SEA", "CAT"}));
    EXPECT_FALSE(std::filesystem::exists(data.Path / "Levels/EN/4.bytes"));
    // So are levels no board can be made for: one without a word, one with a
    // word longer than a board can hold.
    for (const std::string& text : {std::string(" || *null"), std::string(65, 'A') + "|SEA*null"}) {
        // Written anew in each round because the lookup before it deleted the file.
        Write(data.Path / "Levels/EN/4.bytes", text);
        EXPECT_EQ(AllWordsStorage::GetLevelData(4).Words, (Words{"SEA", "CAT"})) << text;
        EXPECT_FALSE(std::filesystem::exists(data.Path / "Levels/EN/4.bytes")) << text;
    }

    // Past the table (and a hole in it): a built-in level, the number wrapped.
    errors.clear();
    EXPECT_EQ(AllWordsStorage::GetLevelData(3).Words, (Words{"SEA", "CAT"})); // position 3 of 1, 2, 4
    // Three levels are loaded, so 7 wraps to position (7 - 1) % 3 + 1 = 1.
    EXPECT_EQ(AllWordsStorage::GetLevelData(7).Words, (Words{"CAT", "DOG"}));
    // Zero lies one step before the first position and wraps to the last, which is level 4.
    EXPECT_EQ(AllWordsStorage::GetLevelData(0).Words, (Words{"SEA", "CAT"}));
    // One error for each of the three wrapped lookups.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(AllWordsStorageTest, HintedLevelsWrapAroundTheTable)
{
    AllWordsStorage::LoadLanguage(Language::EN);
    EXPECT_FALSE(AllWordsStorage::GetHintedLevelData(1)) << "an empty table gives none";
    WriteHinted(Language::EN, 300);
    AllWordsStorage::LoadLanguage(Language::EN);
    EXPECT_EQ(AllWordsStorage::GetHintedLevelData(1)->Id, 1);
    // With 300 entries, 301 gives (301 - 1) % 300 + 1 = 1, and 1000 gives 999 % 300 + 1 = 100.
    EXPECT_EQ(AllWordsStorage::GetHintedLevelData(301)->Id, 1);
    EXPECT_EQ(AllWordsStorage::GetHintedLevelData(600)->Id, 300);
    EXPECT_EQ(AllWordsStorage::GetHintedLevelData(1000)->Hint, "Hint 100");
    // Wrapping alone would give entry 101; numbers above 1000 get no hinted level however large
    // the table is.
    EXPECT_FALSE(AllWordsStorage::GetHintedLevelData(1001));
    // This is valid JSON, but the entry is a number and not a level; the 300 levels loaded before
    // must not survive it.
    Write(resources.Path / "BlocksHintedLevelData/EN.json", "{\"1\": 5}");
    AllWordsStorage::LoadLanguage(Language::EN);
    EXPECT_FALSE(AllWordsStorage::GetHintedLevelData(1)) << "a damaged table is replaced by an empty one";
}

TEST(BlocksLevelDataTest, MeasuresAndWords)
{
    BlocksLevelData level(7, {{"ÉTÉ", "MER", "SOLEIL"}, "Vacances"});
    EXPECT_EQ(level.LevelNumber(), 7);
    // Letters are counted, not bytes: 3 + 3 + 6 = 12, although each É takes two bytes in UTF-8.
    EXPECT_EQ(level.NumLettersInLevel(), 12);
    EXPECT_EQ(level.MaxWordLength(), 6);
    EXPECT_TRUE(level.IsWordInLevel("MER"));
    EXPECT_FALSE(level.IsWordInLevel("mer"));
    EXPECT_EQ(level.Serialize(), "ÉTÉ|MER|SOLEIL");
    // Words are written in alphabetical order that looks past accents and case. Plain byte order
    // would put éclair after ZEBRA.
    EXPECT_EQ(BlocksLevelData(1, {{"ZEBRA", "APPLE", "éclair"}, std::nullopt}).Serialize(), "APPLE|éclair|ZEBRA");
    BlocksLevelData empty(1, {});
    // The maximum over no words is INT_MIN, not 0, so a caller must not use it as a width
    // unchecked. The second call must give the same answer as the first.
    EXPECT_EQ(empty.MaxWordLength(), INT_MIN);
    EXPECT_EQ(empty.MaxWordLength(), INT_MIN);
    EXPECT_EQ(empty.NumLettersInLevel(), 0);
}

} // namespace
} // namespace Tamarind
