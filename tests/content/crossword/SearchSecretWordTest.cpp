// Where a new bonus word is laid into the grid as a secret word.

#include "content/crossword/SearchSecretWord.h"
#include "content/ContentHooks.h"
#include "content/crossword/CrosswordPuzzle.h"
#include "content/crossword/CrosswordPuzzleRepository.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"

#include <gtest/gtest.h>

namespace Tamarind {
namespace {

using Cells = std::vector<Cell>;

class SearchSecretWordTest : public testing::Test {
protected:
    void SetUp() override
    {
        RunState::Reset();
        Bootstrap::GameMode = GameMode::SinglePlayer;
        // The board's view of the puzzle: a box on every cell, holding a letter
        // where the grid or a secret word has one.
        ContentHooks::Current().CurrentBoard = [this] {
            SecretWordBoard board{&puzzle, {}};
            for (int y = 0; y < puzzle.Dimensions.Y; ++y)
                for (int x = 0; x < puzzle.Dimensions.X; ++x) {
                    const Cell cell{x, y};
                    const bool secret =
                        puzzle.SolvedSecretLetters.contains(cell) && !puzzle.PositionToLetter.contains(cell);
                    board.Boxes.push_back({cell, puzzle.GetLetterAtPosition(cell) == U' ', secret});
                }
            return board;
        };
    }
    void TearDown() override { RunState::Reset(); }

    void Use(int width, int height, std::vector<Word> words)
    {
        Level level(Language::EN, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", width, height);
        for (auto& word : words) level.Add(std::move(word));
        puzzle =
            CrosswordPuzzleRepository::CreateCrosswordPuzzle(Level::FromBytes(Language::EN, level.ToBytesV2()), "");
    }

    CrosswordPuzzle puzzle;
};

TEST_F(SearchSecretWordTest, RowsComeFirstLowestLineAndStartWinning)
{
    // . . . . .
    // . . T . .     TEA down; SET fits along row 1 ending on its T,
    // . . E . .     and down column 2 would overlap TEA
    // . . A . .
    Use(5, 5, {Word("TEA", Direction::Vertical, 2, 1)});
    EXPECT_EQ(SearchSecretWord::Execute("SET"), (Cells{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(SearchSecretWord::Execute("AT"), (Cells{{1, 1}, {2, 1}})) << "the lowest start on the line";
    EXPECT_EQ(SearchSecretWord::Execute("EA"), (Cells{{2, 2}, {3, 2}}));
}

TEST_F(SearchSecretWordTest, ColumnsServeWhenNoRowFits)
{
    // C A T across row 1 of a 3 x 3 grid: ACT can only go down column 0.
    Use(3, 3, {Word("CAT", Direction::Horizontal, 0, 1)});
    EXPECT_EQ(SearchSecretWord::Execute("ACT"), (Cells{{0, 0}, {0, 1}, {0, 2}}));
}

TEST_F(SearchSecretWordTest, RunsThatBreakTheGridAreRejected)
{
    Use(5, 5, {Word("TEA", Direction::Vertical, 2, 1)});
    EXPECT_EQ(SearchSecretWord::Execute("DOG"), std::nullopt) << "it must cross a letter";
    // In a one-column grid TEAS could only run down over TEA itself.
    Use(1, 5, {Word("TEA", Direction::Vertical, 0, 1)});
    EXPECT_EQ(SearchSecretWord::Execute("TEAS"), std::nullopt) << "it overlaps a word of its direction";
    // . . .
    // B . .    OB down would end right before the A of the column's word
    // A . .
    Use(3, 3, {Word("BA", Direction::Vertical, 0, 1), Word("AB", Direction::None, -1, -1)});
    EXPECT_EQ(SearchSecretWord::Execute("OB"), std::nullopt);
}

TEST_F(SearchSecretWordTest, OnlySinglePlayerLaysSecretWords)
{
    Use(3, 3, {Word("CAT", Direction::Horizontal, 0, 1)});
    for (auto mode : {GameMode::MultiPlayer, GameMode::MiniGame}) {
        Bootstrap::GameMode = mode;
        EXPECT_EQ(SearchSecretWord::Execute("ACT"), std::nullopt);
    }
    Bootstrap::GameMode = GameMode::SinglePlayer;
    ContentHooks::Current().CurrentBoard = nullptr;
    EXPECT_EQ(SearchSecretWord::Execute("ACT"), std::nullopt) << "no board: reported, plain bonus word";
}

TEST_F(SearchSecretWordTest, SolvingASecretWordFillsItsCells)
{
    Level level(Language::EN, "CATO", 3, 3);
    level.Add(Word("CAT", Direction::Horizontal, 0, 1));
    level.Add(Word("ACT", Direction::None, -1, -1));
    level.Add(Word("OAT", Direction::None, -1, -1));
    puzzle = CrosswordPuzzleRepository::CreateCrosswordPuzzle(Level::FromBytes(Language::EN, level.ToBytes()), "");
    EXPECT_EQ(puzzle.GetPossibleSolution("ACT"), SolveWordResult::SecretWord);
    EXPECT_EQ(puzzle.Solve("ACT"), SolveWordResult::SecretWord);
    EXPECT_EQ(puzzle.GetPositionsForSecretWord("ACT"), (Cells{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(puzzle.GetLetterAtPosition({0, 0}), U'A');
    EXPECT_TRUE(puzzle.SolvedPositions.contains({0, 1})) << "the crossed grid cell is solved too";
    EXPECT_EQ(puzzle.SolvedSecretPositions.size(), 3u);
    EXPECT_EQ(puzzle.Solve("ACT"), SolveWordResult::SecretWordDuplicate);
    EXPECT_EQ(puzzle.SolvedBonusWords, (std::vector<std::string>{"ACT"}));
    EXPECT_EQ(SearchSecretWord::Execute("OAT"), std::nullopt) << "every run would lie alongside a letter";
}

} // namespace
} // namespace Tamarind
