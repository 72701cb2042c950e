// Crossword levels from the built-in buffer, from levelset files in the data
// folder and from base64, and the puzzles made of them.

#include "content/crossword/CrosswordPuzzleRepository.h"
#include "content/crossword/LevelLoader.h"
#include "core/common/Common.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "platform/DataDir.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include "../../TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Tamarind {
namespace {

// Level n has the seed letters and single word of letter n of the alphabet
// repeated, so a level shows which stretch of the buffer it came from.
std::vector<std::uint8_t> NumberedLevel(int n)
{
    // The letter repeats every 26 levels, so level 1 and level 27 both give A. Numbers start at 1;
    // the subtraction makes level 1 land on A.
    const std::string letter(1, static_cast<char>('A' + (n - 1) % 26));
    Level level(Language::EN, letter, 3, 1);
    level.Add(Word(letter + letter + letter, Direction::Horizontal, 0, 0));
    return level.ToBytes();
}

// Gives each test its own resource and data folders and its own preference store, and points the
// process-wide asset root, services, store and language at them. The destructor undoes this, so
// one test's levels and stored values don't reach the next.
class LevelSourcesTest : public testing::Test {
protected:
    LevelSourcesTest()
    {
        std::filesystem::create_directories(root / "resources" / "LanguageData" / "EN");
        previousAssets = Engine::Assets::Root();
        Engine::Assets::SetRoot(root / "resources");
        services.Data = std::make_unique<Platform::DataDir>(root / "data");
        Platform::Services::Install(&services);
        LocalStorageManager::SetStore(store.get());
        AS::Language = Language::EN;
        // Must come after the asset root is set, because loading the buffers reads the files just
        // written below that root.
        WriteBuiltIn(1500);
    }
    ~LevelSourcesTest() override
    {
        LocalStorageManager::SetStore(nullptr);
        Platform::Services::Install(nullptr);
        Engine::Assets::SetRoot(previousAssets);
        AS::Language = Language::AZ;
    }

    // Packs levels 1 to count into one buffer with a table of offsets, writes both as the English
    // assets and has the loader read them, so the lookups in the tests see these levels.
    void WriteBuiltIn(int count)
    {
        std::vector<std::vector<std::uint8_t>> levels;
        for (int n = 1; n <= count; ++n) levels.push_back(NumberedLevel(n));
        const auto buffers = LevelBuffers::Pack(levels);
        Write(root / "resources" / "LanguageData" / "EN" / "EN.bytes", buffers.Buffer);
        Write(root / "resources" / "LanguageData" / "EN" / "EN_offsets.bytes", buffers.Offsets);
        LevelLoader::LoadBuffers(Language::EN);
    }
    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is closed at the end of this statement and the bytes
        // are on disk before a test reads them back.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A levelset word has two letters and a built-in word three, so the length alone shows the
    // source: ZZ came from a levelset file, EEE from the buffer.
    void WriteLevelset(const std::string& name, int number, const std::string& letter)
    {
        Level level(Language::EN, letter, 2, 1);
        level.Add(Word(letter + letter, Direction::Horizontal, 0, 0));
        Write(root / "data" / "Levels" / "EN" / name / (std::to_string(number) + ".bytes"), level.ToBytes());
    }

    // Declared first because root is initialised from it, and so destroyed last, after the
    // services and the store.
    TempFolder folder;
    std::filesystem::path root = folder.Path;
    std::filesystem::path previousAssets;
    Platform::Services services;
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
};

TEST_F(LevelSourcesTest, BuiltInLevelsAreStretchesOfTheBuffer)
{
    EXPECT_EQ(LevelLoader::NumberOfLevels(Language::EN), 1500);
    EXPECT_EQ(LevelLoader::LoadLevel(Language::EN, 1).Words()[0].Value, "AAA");
    EXPECT_EQ(LevelLoader::LoadLevel(Language::EN, 27).Words()[0].Value, "AAA");
    // (1500 - 1) % 26 is 17, which is R counting from A at 0. The last level has no following
    // offset to end it, so its end is the end of the buffer.
    EXPECT_EQ(LevelLoader::LoadLevel(Language::EN, 1500).Words()[0].Value, "RRR") << "the last runs to the end";
    EXPECT_THROW(LevelLoader::LoadLevel(Language::EN, 1501), LevelFormatError);
    EXPECT_THROW(LevelLoader::LoadLevel(Language::EN, 0), LevelFormatError) << "an empty stretch";
    EXPECT_THROW(LevelLoader::LoadLevel(Language::EN, -3), LevelFormatError);
    // No files exist for German, so the failure is a missing asset and not a malformed level.
    EXPECT_THROW(LevelLoader::LoadLevel(Language::DE, 1), Engine::AssetError);
    // The count is the language's own, whichever language was loaded last.
    std::filesystem::copy(root / "resources" / "LanguageData" / "EN", root / "resources" / "LanguageData" / "NL");
    std::filesystem::rename(root / "resources" / "LanguageData" / "NL" / "EN.bytes",
                            root / "resources" / "LanguageData" / "NL" / "NL.bytes");
    std::filesystem::remove(root / "resources" / "LanguageData" / "NL" / "EN_offsets.bytes");
    // One four-byte offset of zero stands for one level, so the count follows from the size of the
    // offsets file and not from what the buffer holds.
    Write(root / "resources" / "LanguageData" / "NL" / "NL_offsets.bytes", {0, 0, 0, 0});
    EXPECT_EQ(LevelLoader::NumberOfLevels(Language::NL), 1);
    EXPECT_EQ(LevelLoader::NumberOfLevels(Language::EN), 1500);
}

TEST_F(LevelSourcesTest, DamagedOffsetsAreRefused)
{
    // Each offset takes four bytes, lowest byte first, and is read as signed. The cases start a
    // second level at 200 in a shorter buffer, go from 5 down to 1, and give -1.
    for (const auto& offsets : {std::vector<std::uint8_t>{0, 0, 0, 0, 200, 0, 0, 0},            // past the end
                                std::vector<std::uint8_t>{5, 0, 0, 0, 1, 0, 0, 0},              // backwards
                                std::vector<std::uint8_t>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}}) { // negative
        const LevelBuffers buffers{NumberedLevel(1), offsets};
        EXPECT_THROW(buffers.ReadOffsets(), LevelFormatError);
    }
}

TEST_F(LevelSourcesTest, LevelsetFilesComeBeforeTheBuiltInLevel)
{
    EXPECT_EQ(CrosswordPuzzleRepository::LoadLevel(5).Words()[0].Value, "EEE") << "no stored levelset";
    LS::Set(SKe::LevelsetName, std::string("weekly"));
    WriteLevelset("weekly", 5, "Z");
    EXPECT_EQ(CrosswordPuzzleRepository::LoadLevel(5).Words()[0].Value, "ZZ");
    EXPECT_EQ(CrosswordPuzzleRepository::LoadLevel(6).Words()[0].Value, "FFF") << "file missing";
    // With an empty name the levelset stored above is used, which the name on the returned level
    // confirms.
    EXPECT_EQ(CrosswordPuzzleRepository::TryGetFromLevelset(5, Language::EN, "")->LevelsetName(), "weekly");
    // A stored name cannot lead out of the data folder.
    EXPECT_EQ(CrosswordPuzzleRepository::TryGetFromLevelset(5, Language::EN, "../../etc"), std::nullopt);
    EXPECT_EQ(CrosswordPuzzleRepository::TryGetFromLevelset(5, Language::EN, ".."), std::nullopt);
}

TEST_F(LevelSourcesTest, LevelsPast2000ComeFromNextLevelsOrAtRandomFrom700To1399)
{
    // Levels past 2000 are numbered afresh in this levelset: 2001 - 2000 = 1, so level 2001 reads
    // file 1.
    WriteLevelset("nextLevels", 1, "Q");
    EXPECT_EQ(CrosswordPuzzleRepository::LoadLevel(2001).Words()[0].Value, "QQ");
    // A fixed seed makes the draws below the same on each run.
    Common::Random().Seed(3);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        // Level 2002 would be file 2 of nextLevels, which was not written, so each call falls back
        // to a random built-in level.
        const auto level = CrosswordPuzzleRepository::LoadLevel(2002);
        seen.insert(level.Words()[0].Value);
    }
    EXPECT_GT(seen.size(), 5u) << "a different level on each call";
    // Levels 700 to 1399 carry letters of those numbers only: check the range by building it.
    std::set<std::string> allowed;
    for (int n = 700; n <= 1399; ++n) allowed.insert(Level::FromBytes(Language::EN, NumberedLevel(n)).Words()[0].Value);
    for (const auto& word : seen) EXPECT_TRUE(allowed.contains(word)) << word;
}

TEST_F(LevelSourcesTest, LevelsetLevelExistsLooksAtTheCurrentLevel)
{
    LS::Set(SKe::Level, 4);
    WriteLevelset("daily", 4, "K");
    EXPECT_TRUE(CrosswordPuzzleRepository::LevelsetLevelExists("daily"));
    EXPECT_FALSE(CrosswordPuzzleRepository::LevelsetLevelExists("other"));
    // From here the name asked about no longer decides: 2003 maps to file 3 of nextLevels, and
    // daily counts as existing although it only has a file for level 4.
    LS::Set(SKe::Level, 2003);
    WriteLevelset("nextLevels", 3, "K");
    EXPECT_TRUE(CrosswordPuzzleRepository::LevelsetLevelExists("daily"));
}

TEST_F(LevelSourcesTest, Base64AndExtraScores)
{
    const auto bytes = NumberedLevel(2);
    const auto base64 = Level::EncodeBase64(bytes);
    // The prefix and the quotes are both optional and may be combined; the four spellings must
    // decode to the same bytes.
    for (const auto& text :
         {base64, "base64encoded|" + base64, "\"" + base64 + "\"", "base64encoded|\"" + base64 + "\""})
        EXPECT_EQ(CrosswordPuzzleRepository::FromBase64(text, Language::EN).ToBytes(), bytes) << text;
    EXPECT_THROW(CrosswordPuzzleRepository::FromBase64(base64 + "|x", Language::EN), LevelFormatError);

    // Entries are split by a star, and each is a score, a dollar sign and a cell as column-row:
    // 5$2-3 puts 5 on the cell at column 2, row 3.
    const auto scores = CrosswordPuzzleRepository::ParseExtraScores("5$2-3*7$0-0");
    EXPECT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores.at(Cell{2, 3}), 5);
    EXPECT_EQ(scores.at(Cell{0, 0}), 7);
    EXPECT_TRUE(CrosswordPuzzleRepository::ParseExtraScores("").empty());
    // In turn: no cell, no row, a score that is no number, an empty row, and a trailing star that
    // leaves an empty entry. One bad entry makes the whole text fail.
    for (const char* bad : {"5", "5$2", "x$1-2", "5$1-", "5$1-2*"})
        EXPECT_THROW(CrosswordPuzzleRepository::ParseExtraScores(bad), LevelFormatError) << bad;
}

TEST_F(LevelSourcesTest, TheMiniLevelIsOneWordAcross)
{
    // The grid is as wide as the word has letters and one row high: five letters give 5 by 1.
    const auto puzzle = CrosswordPuzzleRepository::CreateMiniLevel("HOUSE");
    EXPECT_EQ(puzzle.Dimensions, (Cell{5, 1}));
    EXPECT_EQ(puzzle.AllWords(), std::vector<std::string>{"HOUSE"});
    EXPECT_FALSE(puzzle.HasBonusWords());
    EXPECT_EQ(puzzle.LevelHash, "d41d8cd98f00b204e9800998ecf8427e") << "the digest of no bytes";
    // This level is put together in memory and never read from bytes, and asking for its hash
    // throws.
    Level unread(Language::EN, "AB", 2, 1);
    EXPECT_THROW(CrosswordPuzzleRepository::GetLevelHash(unread), LevelFormatError);
}

} // namespace
} // namespace Tamarind
