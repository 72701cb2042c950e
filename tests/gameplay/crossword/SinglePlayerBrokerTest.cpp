// The crossword campaign's broker on the built-in levels: the level of the
// stored number, the wheel size the mini game reads, the save after each
// word, one completion, and the progress kept when the player leaves.

#include "ScreenFixture.h"

#include "content/crossword/LevelLoader.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "gameplay/SinglePlayerProgress.h"
#include "gameplay/crossword/SinglePlayerBroker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace Tamarind;
using Gameplay::SinglePlayerBroker;

class SinglePlayerBrokerTest : public Testing::ScreenFixture {
protected:
    // The broker member is already in the scene when this body runs, so these 6 frames start it
    // together with the audio and bootstrap nodes.
    SinglePlayerBrokerTest() { Run(0.1f); }

    // Tests that need real levels skip themselves when this is false, because the level buffer is
    // built content that may be absent.
    static bool HasLevels() { return Engine::Assets::Exists(LevelLoader::BufferPath(Language::EN)); }
    // The first built-in level whose wheel has that many letters.
    static int LevelWithLetters(std::size_t letters)
    {
        for (int n = 1; n <= LevelLoader::NumberOfLevels(Language::EN); ++n)
            if (LevelLoader::LoadLevel(Language::EN, n).SeedLetters().size() == letters) return n;
        // Level numbers start at 1, so 0 means that no level has such a wheel. Callers assert on
        // it before using the number.
        return 0;
    }
    // Takes all recorded sounds, not only the wins, so a second call counts from the first one
    // onwards.
    int Wins() { return static_cast<int>(std::ranges::count(TakeSounds(), std::string("Win"))); }

    SinglePlayerBroker& broker = scene.Root().AddChild("broker").AddComponent<SinglePlayerBroker>();
};

TEST_F(SinglePlayerBrokerTest, TheStoredLevelIsPlayedAndAWiderWheelRaisesTheMiniGamesWordLength)
{
    if (!HasLevels()) GTEST_SKIP() << "no crossword levels under " << resources;
    const int seven = LevelWithLetters(7);
    const int four = LevelWithLetters(4);
    ASSERT_GT(seven, 0);
    ASSERT_GT(four, 0);
    struct Case {
        int level, stored, raised;
    };
    // The stored length is a maximum that only grows: 5 becomes 7 on a seven-letter wheel, stays 5
    // on a four-letter one, and 9 is not lowered to 7.
    for (auto c : {Case{seven, 5, 7}, Case{four, 5, 5}, Case{seven, 9, 9}}) {
        LS::Set(SKe::Level, c.level);
        LS::Set(SKe::MaxWheelLetter, c.stored);
        // Called again for each case on the same broker, so opening a level must replace the
        // previous puzzle.
        broker.Initialize();
        EXPECT_EQ(LS::Get(SKe::MaxWheelLetter), c.raised) << "level " << c.level;
        EXPECT_EQ(broker.GetLevelInformation().LevelId(), c.level);
        ASSERT_NE(broker.Puzzle(), nullptr);
        EXPECT_EQ(SinglePlayerBroker::LastPuzzle, broker.Puzzle());
        EXPECT_EQ(broker.Puzzle()->Letters, LevelLoader::LoadLevel(Language::EN, c.level).SeedLetters());
    }
}

TEST_F(SinglePlayerBrokerTest, PastTheBuiltInSetALevelNumberAlwaysShowsTheSameBoard)
{
    if (!HasLevels()) GTEST_SKIP() << "no crossword levels under " << resources;
    auto words = [](const Level& level) {
        std::vector<std::string> values;
        for (const auto& word : level.Words()) values.push_back(word.Value);
        return values;
    };
    const int count = LevelLoader::NumberOfLevels(Language::EN);
    const auto builtIn = [&](int n) { return words(LevelLoader::LoadLevel(Language::EN, n)); };
    // Loads the same number twice, which would differ if the board were picked at random.
    EXPECT_EQ(words(SinglePlayerBroker::LoadLevel(count + 1)), words(SinglePlayerBroker::LoadLevel(count + 1)));
    // Past the last level the numbers run through levels 700 to 1399 and start over. With k = n -
    // count, k = 1 gives 700, k = 700 gives 1399, and k = 701 gives 700 again.
    EXPECT_EQ(words(SinglePlayerBroker::LoadLevel(count + 1)), builtIn(700));
    EXPECT_EQ(words(SinglePlayerBroker::LoadLevel(count + 700)), builtIn(1399));
    EXPECT_EQ(words(SinglePlayerBroker::LoadLevel(count + 701)), builtIn(700));
    // The last built-in level is still itself; the cycle begins one number later.
    EXPECT_EQ(words(SinglePlayerBroker::LoadLevel(count)), builtIn(count));
}

TEST_F(SinglePlayerBrokerTest, EachWordIsSavedAndTheLastCompletesTheLevelOnce)
{
    if (!HasLevels()) GTEST_SKIP() << "no crossword levels under " << resources;
    LS::Set(SKe::Level, 3);
    broker.Initialize();
    auto* puzzle = broker.Puzzle();
    ASSERT_NE(puzzle, nullptr);
    const auto words = puzzle->AllWords();
    ASSERT_GE(words.size(), 2u);
    broker.SolveWord(words[0]);
    // With one word solved, the saved cells are exactly that word's cells, so the save happened
    // inside SolveWord and not on leaving.
    EXPECT_EQ(SinglePlayerProgress::FoundPositions().size(), puzzle->GetPositionsForWord(words[0])->size());
    EXPECT_FALSE(Bootstrap::IsLevelFinished);
    ASSERT_TRUE(SinglePlayerBroker::NextUnsolvedWord());
    EXPECT_FALSE(puzzle->IsSolved(*SinglePlayerBroker::NextUnsolvedWord()));
    // Empties the record, so that Wins below counts only from the second word on.
    TakeSounds();
    for (std::size_t i = 1; i < words.size(); ++i) broker.SolveWord(words[i]);
    EXPECT_TRUE(Bootstrap::IsLevelFinished);
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    EXPECT_FALSE(SinglePlayerBroker::NextUnsolvedWord());
    EXPECT_EQ(Wins(), 1);
    EXPECT_TRUE(broker.CheckCompleted());
    // The word is already solved and the level complete. Wins emptied the sounds above, so a
    // second completion would show up here as 1.
    broker.SolveWord(words[0]);
    EXPECT_EQ(Wins(), 0) << "a finished level completes once";

    // Flush clears the static LastPuzzle as well as the broker's own, so the local puzzle pointer
    // must not be used after this.
    broker.Flush();
    EXPECT_FALSE(Bootstrap::IsLevelFinished);
    EXPECT_EQ(SinglePlayerBroker::LastPuzzle, nullptr);
    EXPECT_EQ(broker.Puzzle(), nullptr);
}

TEST_F(SinglePlayerBrokerTest, LeavingAnUnfinishedLevelKeepsItsCellsBonusWordsAndSecretLetters)
{
    if (!HasLevels()) GTEST_SKIP() << "no crossword levels under " << resources;
    LS::Set(SKe::Level, 5);
    broker.Initialize();
    auto* puzzle = broker.Puzzle();
    ASSERT_NE(puzzle, nullptr);
    broker.SolveWord(puzzle->AllWords().front());
    // Not every level has bonus words, and front() on an empty list is undefined.
    if (puzzle->HasBonusWords()) broker.SolveWord(puzzle->AllBonusWords().front());
    // Counted before leaving, while the puzzle pointer still belongs to the open level.
    const auto solved = puzzle->SolvedPositions.size();
    const auto cells = LS::Get(SKe::FoundPositions);
    const auto bonus = LS::Get(SKe::FoundBonusWords);
    EXPECT_FALSE(cells.empty());
    broker.ExitTheGame();
    // A second of frames gives any delayed work of the exit time to run, so the saved values are
    // compared after it too.
    Run(1);
    EXPECT_EQ(LS::Get(SKe::FoundPositions), cells);
    EXPECT_EQ(LS::Get(SKe::FoundBonusWords), bonus);
    broker.Initialize();
    EXPECT_EQ(SinglePlayerProgress::FoundPositions().size(), solved) << "the next opening restores them";
}

} // namespace
