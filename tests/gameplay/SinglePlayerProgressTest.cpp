// The step to the next level wipes the finished level's progress; the
// crossword texts read back only in single-player mode.

#include "gameplay/SinglePlayerProgress.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

namespace GameplayTest {
namespace {

using namespace Tamarind;

class SinglePlayerProgressTest : public ::testing::Test {
protected:
    SinglePlayerProgressTest()
    {
        RunState::Reset();
        // The store member is already built when this body runs, and is new for each test, so no
        // saved value passes from one test to the next.
        LocalStorageManager::SetStore(store.get());
        AS::Language = Language::EN;
    }
    ~SinglePlayerProgressTest() override
    {
        // Detached while the store is still alive; the member is destroyed only after this body.
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
};

TEST_F(SinglePlayerProgressTest, FinishingALevelRaisesItAndWipesItsProgress)
{
    // Every key checked below gets a value first, so an empty read proves a wipe and not an
    // untouched store.
    LS::Set(SKe::Level, 12);
    LevelSaveData save;
    save.foundLevelWords = {"CAT"};
    LS::Set(SKe::SinglePlayerProgress, save);
    LS::Set(SKe::FoundPositions, std::string("1,2"));
    LS::Set(SKe::FoundBonusWords, std::string("SEA"));
    SinglePlayerProgress::LevelCompleted();
    EXPECT_EQ(LS::Get(SKe::Level), 13);
    EXPECT_FALSE(LS::Get(SKe::SinglePlayerProgress));
    EXPECT_EQ(LS::Get(SKe::FoundPositions), "");
    EXPECT_EQ(LS::Get(SKe::FoundBonusWords), "");
}

TEST_F(SinglePlayerProgressTest, CrosswordProgressTextsWriteAndReadBack)
{
    CrosswordPuzzle puzzle;
    // Given out of order on purpose: the saved text lists the cells ascending, with semicolons
    // only between them. In the secret letters' text a bar closes each entry, the last one
    // included.
    puzzle.SolvedPositions = {{3, 0}, {2, 0}};
    puzzle.SolvedBonusWords = {"SEA", "TEA"};
    puzzle.SolvedSecretWords["CAT"] = {{{1, 2}, U'A'}, {{2, 2}, U'T'}};
    SinglePlayerProgress::SaveLevelProgress(puzzle);
    EXPECT_EQ(LS::Get(SKe::FoundPositions), "2,0;3,0");
    EXPECT_EQ(LS::Get(SKe::FoundSecretPositions), "CAT;1;2;A|CAT;2;2;T|");
    EXPECT_EQ(SinglePlayerProgress::FoundPositions(), (std::vector<Cell>{{2, 0}, {3, 0}}));
    EXPECT_EQ(SinglePlayerProgress::FoundBonusWords(), (std::vector<std::string>{"SEA", "TEA"}));
    EXPECT_EQ(SinglePlayerProgress::FoundSecretPositions().at("CAT").at({2, 2}), U'T');

    Bootstrap::GameMode = GameMode::MultiPlayer;
    EXPECT_TRUE(SinglePlayerProgress::FoundBonusWords().empty());
    EXPECT_TRUE(SinglePlayerProgress::FoundPositions().empty());
    // An empty puzzle would blank the stored text if it were written, so the unchanged text shows
    // that the save was skipped.
    SinglePlayerProgress::SaveLevelProgress(CrosswordPuzzle{});
    EXPECT_EQ(LS::Get(SKe::FoundPositions), "2,0;3,0") << "only single-player play is saved";
}

TEST_F(SinglePlayerProgressTest, DamagedTextsReadAsNothingOrSkipTheirBadEntries)
{
    // One bad cell drops the whole list, even the good 1,2 before it.
    EXPECT_TRUE(SinglePlayerProgress::ReadCells("1,2;3").empty());
    EXPECT_TRUE(SinglePlayerProgress::ReadCells("1,2;x,3").empty());
    EXPECT_TRUE(SinglePlayerProgress::ReadCells("").empty());
    // Here only the bad entries go: too few fields, an empty entry, a column or row that is no
    // number, and two letters in place of one. The second entry for cell 1,2 replaces A, and the
    // rejected DOG leaves no empty word behind, hence a size of 1.
    const auto secrets = SinglePlayerProgress::ReadSecretLetters("CAT;1;2;A|junk||CAT;x;2;B|CAT;1;2;Ş|DOG;0;0;GO|");
    ASSERT_EQ(secrets.size(), 1u) << "a later entry replaces, bad ones are skipped";
    EXPECT_EQ(secrets.at("CAT"), (std::map<Cell, char32_t>{{{1, 2}, U'Ş'}}));
}

} // namespace
} // namespace GameplayTest
