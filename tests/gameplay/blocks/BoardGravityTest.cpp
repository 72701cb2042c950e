// A found word leaves the board: the letters above fall by its height and the
// bottom row closes its gap towards the side with more room.

#include "gameplay/blocks/BoardGravity.h"
#include "../GameplayFixture.h"

#include <gtest/gtest.h>

namespace GameplayTest {
namespace {

TEST(BoardGravityTest, LettersAboveFallByTheWordsHeight)
{
    struct Case {
        const char* name;
        BoardData board;
        std::vector<GridPosition> word;
        BoardData after;
    };
    const Case cases[] = {
        {"a row in the middle: each column above falls one row",
         Board({U"XY.", U"CAT", U"DOG"}),
         {{1, 0}, {1, 1}, {1, 2}},
         Board({U"...", U"XY.", U"DOG"})},
        {"a column of three: that column falls three rows",
         Board({U"Q.", U"T.", U"A.", U"CD"}),
         {{0, 0}, {1, 0}, {2, 0}},
         Board({U"..", U"..", U"..", U"QD"})},
        {"the bottom row under columns of different heights",
         Board({U"D..", U"OB.", U"CAT"}),
         {{0, 0}, {0, 1}, {0, 2}},
         Board({U"...", U"D..", U"OB."})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = c.board;
        BoardGravity::RemoveWord(board, c.word);
        EXPECT_EQ(board, c.after);
    }
}

TEST(BoardGravityTest, BottomGapClosesTowardsTheWiderMarginAndReportsEveryMove)
{
    // A . B B . : more room on the right, so A moves right by one.
    auto board = Board({U"AXBB."});
    auto right = BoardGravity::RemoveWord(board, {{0, 1}});
    EXPECT_EQ(board, Board({U".ABB."}));
    EXPECT_EQ(right.shifts, (std::vector<TileMove>{{{0, 0}, {0, 1}}}));

    // . . A . B : more room on the left, so B moves left by one.
    board = Board({U"..AXB"});
    BoardGravity::RemoveWord(board, {{0, 3}});
    EXPECT_EQ(board, Board({U"..AB."}));

    // The drops come first, then the shift of the fallen column.
    board = Board({U"N...", U"CATD"});
    const auto change = BoardGravity::RemoveWord(board, {{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(board, Board({U"....", U"ND.."}));
    EXPECT_EQ(change.drops, (std::vector<TileMove>{{{1, 0}, {0, 0}}}));
    EXPECT_EQ(change.shifts, (std::vector<TileMove>{{{0, 3}, {0, 1}}}));
    EXPECT_EQ(change.removed.size(), 3u);
}

TEST(BoardGravityTest, OnlyAStraightRunOfLettersReads)
{
    const auto board = Board({U"DO.", U"CAT"});
    std::u32string letters;
    EXPECT_TRUE(BoardGravity::ReadRun(board, {{0, 2}, {0, 1}, {0, 0}}, letters));
    EXPECT_EQ(letters, U"TAC");
    EXPECT_TRUE(BoardGravity::ReadRun(board, {{0, 0}, {1, 0}}, letters));
    EXPECT_FALSE(BoardGravity::ReadRun(board, {}, letters));
    EXPECT_FALSE(BoardGravity::ReadRun(board, {{0, 0}, {1, 1}}, letters)) << "diagonal";
    EXPECT_FALSE(BoardGravity::ReadRun(board, {{0, 0}, {0, 2}}, letters)) << "a gap";
    EXPECT_FALSE(BoardGravity::ReadRun(board, {{0, 1}, {1, 1}, {1, 0}}, letters)) << "a turn";
    EXPECT_FALSE(BoardGravity::ReadRun(board, {{1, 1}, {1, 2}}, letters)) << "an empty cell";
    EXPECT_FALSE(BoardGravity::ReadRun(board, {{0, 2}, {0, 3}}, letters)) << "off the board";
}

} // namespace
} // namespace GameplayTest
