// Judging typed words, progress and the hint pickers of a crossword puzzle.

#include "content/crossword/CrosswordPuzzle.h"
#include "content/crossword/CrosswordPuzzleRepository.h"
#include "content/crossword/LevelInformation.h"
#include "content/crossword/SearchSecretWord.h"
#include "core/common/Common.h"
#include "core/state/Bootstrap.h"

#include <gtest/gtest.h>

namespace Tamarind {
namespace {

//  C A T
//  A . E      CAT across, CAR and TEA down; bonus ACT, ART, EAT
//  R . A
Level SmallLevel()
{
    // Words are placed by column, then row, counted from 0. A bonus word has no place and is given
    // as -1, -1 without a direction.
    Level level(Language::EN, "CATRE", 3, 3);
    level.Add(Word("CAT", Direction::Horizontal, 0, 0));
    level.Add(Word("CAR", Direction::Vertical, 0, 0));
    level.Add(Word("TEA", Direction::Vertical, 2, 0));
    for (const char* bonus : {"ACT", "ART", "EAT"}) level.Add(Word(bonus, Direction::None, -1, -1));
    // Writing the level and reading it back gives the puzzle a level that carries its bytes, as a
    // loaded one does.
    return Level::FromBytes(Language::EN, level.ToBytes());
}

// Every test gets a puzzle of its own, so words solved in one test do not show up in another.
class CrosswordPuzzleTest : public testing::Test {
protected:
    // Outside single-player mode no secret words are laid, so bonus words stay plain.
    void SetUp() override { Bootstrap::GameMode = GameMode::MultiPlayer; }
    // The mode is global and outlives the fixture, so it is put back for the tests that run later.
    void TearDown() override { Bootstrap::GameMode = GameMode::SinglePlayer; }
    CrosswordPuzzle puzzle = CrosswordPuzzleRepository::CreateCrosswordPuzzle(SmallLevel(), "");
};

TEST_F(CrosswordPuzzleTest, TheGridComesFromThePlacedWords)
{
    EXPECT_EQ(puzzle.Dimensions, (Cell{3, 3}));
    // Three words of three letters make nine, less the C and the T that two words share.
    EXPECT_EQ(puzzle.PositionCount(), 7);
    EXPECT_EQ(puzzle.AllWords(), (std::vector<std::string>{"CAT", "CAR", "TEA"}));
    EXPECT_EQ(puzzle.AllBonusWords(), (std::vector<std::string>{"ACT", "ART", "EAT"}));
    EXPECT_EQ(puzzle.GetLetterAtPosition({2, 2}), U'A');
    // A cell that no word covers reads as a space, not as an error.
    EXPECT_EQ(puzzle.GetLetterAtPosition({1, 1}), U' ');
    EXPECT_EQ(puzzle.GetWordFromPosition({0, 0}), (std::vector<std::string>{"CAT", "CAR"}));
    // These are the A of CAT, the A of CAR and the A of TEA, as column and row.
    EXPECT_EQ(puzzle.GetLetterPositions(U'A'), (std::vector<Cell>{{1, 0}, {0, 1}, {2, 2}}));
    EXPECT_EQ(*puzzle.GetPositionsForWord("TEA"), (std::vector<Cell>{{2, 0}, {2, 1}, {2, 2}}));
    // A bonus word covers no cells, so there is no list to point to. Callers have to test the
    // pointer before they use it.
    EXPECT_EQ(puzzle.GetPositionsForWord("ACT"), nullptr);
    EXPECT_EQ(puzzle.LevelHash.size(), 32u);
    // The broker's record keeps the puzzle it is given, progress and all.
    LevelInformation information;
    information.SetPuzzle(puzzle);
    information.Puzzle()->Solve("CAT");
    EXPECT_TRUE(information.Puzzle()->IsSolved("CAT"));
    EXPECT_FALSE(puzzle.IsSolved("CAT"));
}

TEST_F(CrosswordPuzzleTest, TypedWordsAreJudgedInOrder)
{
    // GetPossibleSolution gives the verdict Solve would give but records nothing, which is why the
    // first Solve of CAT below still answers Added.
    EXPECT_EQ(puzzle.GetPossibleSolution("CAT"), SolveWordResult::Added);
    EXPECT_FALSE(puzzle.HasSolvedLetters()) << "GetPossibleSolution changes nothing";
    EXPECT_EQ(puzzle.Solve("CAT"), SolveWordResult::Added);
    EXPECT_EQ(puzzle.Solve("CAT"), SolveWordResult::Duplicate);
    EXPECT_EQ(puzzle.Solve("ACT"), SolveWordResult::Bonusword);
    EXPECT_EQ(puzzle.GetPossibleSolution("ACT"), SolveWordResult::BonuswordDuplicate);
    EXPECT_EQ(puzzle.Solve("ACT"), SolveWordResult::BonuswordDuplicate);
    EXPECT_EQ(puzzle.Solve("RAT"), SolveWordResult::NotExist) << "a real word, but not the level's";
    EXPECT_EQ(puzzle.Solve("cat"), SolveWordResult::NotExist) << "words compare exactly";
    // ACT was typed twice but counts once.
    EXPECT_EQ(puzzle.NumberOfSolvedBonusWords(), 1);
    // Cells solved by hints and crossing words make a word a repeat the first time it is typed.
    puzzle.SolveCrossword({{0, 1}, {0, 2}});
    // CAT has solved the C, and the two cells above are the A and the R, so CAR has nothing left
    // to solve although nobody typed it.
    EXPECT_EQ(puzzle.Solve("CAR"), SolveWordResult::Duplicate);
}

TEST_F(CrosswordPuzzleTest, ProgressAndCompletion)
{
    EXPECT_EQ(puzzle.Solve("TEA"), SolveWordResult::Added);
    EXPECT_EQ(puzzle.SolvedWords(), (std::set<std::string>{"TEA"}));
    EXPECT_EQ(puzzle.UnsolvedWords(), (std::vector<std::string>{"CAT", "CAR"}));
    // TEA has also solved the T of CAT. The open cells are C, A, A and R, and the set holds the A
    // once.
    EXPECT_EQ(puzzle.GetUnsolvedWheelLetters(), (std::set<char32_t>{U'C', U'A', U'R'}));
    EXPECT_EQ(puzzle.NextUnsolvedWord(), "CAT");
    // The cells may hold more than the word: the first three are TEA, and the empty middle cell
    // does no harm. The two cells below are only part of CAT.
    EXPECT_TRUE(puzzle.ContainsWordSolution({{2, 0}, {2, 1}, {2, 2}, {1, 1}}));
    EXPECT_FALSE(puzzle.ContainsWordSolution({{0, 0}, {1, 0}}));
    puzzle.Solve("ART");
    EXPECT_FALSE(puzzle.IsPuzzleCompleted()) << "bonus words fill no cells";
    // Solving cell by cell is enough to complete the puzzle; CAT and CAR are never typed.
    for (auto cell : puzzle.UnsolvedPositions()) puzzle.SolvePosition(cell);
    EXPECT_TRUE(puzzle.IsPuzzleCompleted());
    EXPECT_EQ(puzzle.NextUnsolvedWord(), std::nullopt);
    EXPECT_EQ(puzzle.NextUnsolvedWordRandom(), std::nullopt);
    EXPECT_EQ(puzzle.NextUnsolvedWordRandomWeighted(), std::nullopt);
    EXPECT_EQ(puzzle.MinPossiblePoints(), 0);
}

TEST_F(CrosswordPuzzleTest, MinPossiblePointsIsTheFewestUnsolvedCells)
{
    // Every word still has its three cells open.
    EXPECT_EQ(puzzle.MinPossiblePoints(), 3);
    puzzle.SolvePosition({2, 0}); // T: TEA and CAT lose one each
    puzzle.SolvePosition({2, 1});
    // TEA has only its last cell left, while CAT has two open and CAR three.
    EXPECT_EQ(puzzle.MinPossiblePoints(), 1);
}

// Checks the odds by counting many draws. Weights of 100 and 4 should give a ratio of 25, which in
// 26,000 draws is about 25,000 to 1,000.
TEST_F(CrosswordPuzzleTest, WeightedPickerFavoursWordsNearlyDone)
{
    Level level(Language::EN, "ABCDEFGH", 8, 2);
    level.Add(Word("AB", Direction::Horizontal, 0, 0));       // one cell left: weight 100
    level.Add(Word("CDEFGH", Direction::Horizontal, 0, 1));   // five or more left: weight 4
    auto weighted =
        CrosswordPuzzleRepository::CreateCrosswordPuzzle(Level::FromBytes(Language::EN, level.ToBytes()), "");
    // Opens AB by one letter and CDEFGH by one, which leaves one cell and five, the counts the
    // weights above stand for.
    weighted.SolvePosition({0, 0});
    weighted.SolvePosition({0, 1});
    // The picker draws from the shared generator, so seeding it here makes the count the same on
    // every run.
    Common::Random().Seed(7);
    int first = 0, second = 0;
    for (int i = 0; i < 26000; ++i) ++(weighted.NextUnsolvedWordRandomWeighted() == "AB" ? first : second);
    EXPECT_NEAR(static_cast<double>(first) / second, 25.0, 3.0);
    weighted.Solve("CDEFGH");
    // Solved words leave the draw. With CDEFGH done, AB is the only choice, so a single draw is
    // enough.
    EXPECT_EQ(weighted.NextUnsolvedWordRandomWeighted(), "AB");
}

TEST_F(CrosswordPuzzleTest, CrossingLettersThatDisagreeTakeTheLaterWord)
{
    Level level(Language::EN, "ABX", 2, 2);
    level.Add(Word("AB", Direction::Horizontal, 0, 0));
    level.Add(Word("XB", Direction::Vertical, 0, 0));
    const auto clash =
        CrosswordPuzzleRepository::CreateCrosswordPuzzle(Level::FromBytes(Language::EN, level.ToBytes()), "");
    // Both words start at (0, 0). AB puts an A there, then XB, added after it, replaces it with X.
    EXPECT_EQ(clash.GetLetterAtPosition({0, 0}), U'X');
}

} // namespace
} // namespace Tamarind
