// The crossword grid: the cell size for the room it has, the cells made row
// by row, saved progress restored onto them, and a blank turned into a
// secret letter's cell.

#include "BoardFixture.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "gameplay/SinglePlayerProgress.h"
#include "gameplay/crossword/board/DefaultLetterBox.h"
#include "gameplay/crossword/board/EmptyLetterBox.h"

namespace BoardTest {
namespace {

using Engine::Vec2;

// Lays small boards through the shared fixture and checks the view's cells against three things
// that must agree: the grid's child order, the view's own list and the broker's list. Lay() builds
// the cells, and Draw() then applies the stored progress, so anything to be restored has to be in
// storage before Draw(). A dot in a row of letters stands for a blank.
class CrosswordViewTest : public BoardFixture {};

// Gives height rows of width letters with no blanks, so that only the board's dimensions affect
// the cell size.
std::vector<std::u32string> Full(int width, int height)
{
    return std::vector<std::u32string>(height, std::u32string(width, U'A'));
}

TEST_F(CrosswordViewTest, CellsTakeTheSmallerShareOfTheRoomLessItsMarginAndNeverMoreThan240)
{
    // 600 wide, and the markers 400 apart.
    view->GetNode().Rect().SetSize({600, 0});
    // Measured from the bottom of a 2436-high area, the markers lie at 2436 - 100 = 2336 and at
    // 1936, which leaves 400.
    view->topAnchor->Rect().SetAnchoredPosition({0, -100});
    view->bottomAnchor->Rect().SetAnchoredPosition({0, 2436 - 500});
    struct Case {
        int width, height;
        float size;
    };
    // The sizes fit a margin of 20 taken off the room: (600 - 20) / 5 = 116 by width, (400 - 20) /
    // 2 = 190 by height, and 400 - 20 = 380 cut to 240.
    for (auto [width, height, size] : {Case{5, 3, 116}, Case{2, 2, 190}, Case{1, 1, 240}}) {
        Lay(Full(width, height));
        EXPECT_FLOAT_EQ(view->LetterSize(), size) << width << " x " << height;
        EXPECT_FLOAT_EQ(view->Height(), 400);
        EXPECT_FLOAT_EQ(view->GetNode().Rect().Size().y, 400);
        EXPECT_EQ(view->gridLayout->ConstraintCount(), width);
        EXPECT_EQ(view->gridLayout->CellSize(), (Vec2{size, size}));
    }
}

TEST_F(CrosswordViewTest, CellsAreMadeRowByRowAsLetterCellsOnTheCrosswordAndBlanksElsewhere)
{
    Lay({U"CAT", U"A.O", U"BOG"});
    const auto& cells = view->LetterBoxes();
    ASSERT_EQ(cells.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        // Index 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, the O that ends the middle row.
        EXPECT_EQ(cells[i]->Position(), (Cell{i % 3, i / 3}));
        EXPECT_EQ(cells[i]->GetNode().SiblingIndex(), i);
    }
    EXPECT_TRUE(dynamic_cast<EmptyLetterBox*>(cells[4]));
    EXPECT_TRUE(cells[4]->IsEmpty());
    EXPECT_EQ(cells[4]->Letter(), U' ');
    EXPECT_TRUE(dynamic_cast<DefaultLetterBox*>(cells[5]));
    EXPECT_EQ(cells[5]->Letter(), U'O');
    EXPECT_EQ(cells[5]->TargetSize(), (Vec2{view->LetterSize(), view->LetterSize()}));
    EXPECT_EQ(broker.LetterBoxViews(), cells);

    // A later board replaces every cell.
    Lay({U"GO"});
    Step();
    EXPECT_EQ(view->LetterBoxes().size(), 2u);
    // Two children, not 9 + 2 = 11: the old cells' nodes are gone from the grid as well as from
    // the list.
    EXPECT_EQ(view->GetNode().ChildCount(), 2);
}

TEST_F(CrosswordViewTest, ABlankTurnedSecretKeepsItsPlaceInTheGridAndMovesToTheEndOfTheList)
{
    Lay({U"CAT", U"A.O", U"BOG"});
    auto* letter = CellAt(0, 0);
    EXPECT_EQ(view->ToSecret(U'X', {0, 0}), letter); // not a blank: itself

    auto* secret = view->ToSecret(U'E', {1, 1});
    ASSERT_TRUE(dynamic_cast<DefaultLetterBox*>(secret));
    EXPECT_EQ(secret->Letter(), U'E');
    EXPECT_EQ(secret->Position(), (Cell{1, 1}));
    // From here on a list index no longer tells a cell's position, so look cells up by Position().
    // Only the sibling index still follows the grid: row 1 times 3 plus column 1 is 4.
    EXPECT_EQ(view->LetterBoxes().back(), secret);
    EXPECT_EQ(view->LetterBoxes().size(), 9u);
    EXPECT_EQ(broker.LetterBoxViews(), view->LetterBoxes());
    Step();
    EXPECT_EQ(secret->GetNode().SiblingIndex(), 4);
    EXPECT_EQ(view->GetNode().ChildCount(), 9);
    // A position outside the board gives null, so callers must check the result.
    EXPECT_EQ(view->ToSecret(U'E', {7, 7}), nullptr);
}

TEST_F(CrosswordViewTest, DrawRestoresFoundCellsAndSecretLettersAndShowsTheRestUnrevealed)
{
    // Written with the progress's own writer, so the test doesn't depend on how the positions are
    // stored.
    LS::Set(SKe::FoundPositions, SinglePlayerProgress::WriteCells({{0, 0}, {1, 0}}));
    LS::Set(SKe::FoundSecretPositions, std::string("EYE;1;1;E|"));
    LS::Set(SKe::FoundBonusWords, std::string("TAB|COT"));
    Lay({U"CAT", U"A.O", U"BOG"});
    view->Draw();
    Run(0.2f);
    auto* puzzle = broker.Puzzle();
    EXPECT_TRUE(CellAt(0, 0)->IsFound());
    EXPECT_TRUE(CellAt(1, 0)->IsFound());
    EXPECT_FALSE(CellAt(2, 0)->IsFound());
    // Only the two plain letters count here; the restored secret cell is found but not among them.
    EXPECT_EQ(puzzle->SolvedPositionCount(), 2);
    EXPECT_EQ(puzzle->SolvedBonusWords, (std::vector<std::string>{"TAB", "COT"}));
    auto* secret = CellAt(1, 1);
    ASSERT_TRUE(dynamic_cast<DefaultLetterBox*>(secret));
    EXPECT_TRUE(secret->IsSecret());
    EXPECT_TRUE(secret->IsFound());
    EXPECT_EQ(puzzle->GetLetterAtPosition({1, 1}), U'E');

    // Outside single-player mode nothing stored is read back.
    Bootstrap::GameMode = GameMode::MultiPlayer;
    Lay({U"CAT", U"A.O", U"BOG"});
    view->Draw();
    Run(0.2f);
    // The stored entries are still there from above, so hidden cells show that the mode alone
    // keeps them from being applied.
    for (auto* cell : view->LetterBoxes()) EXPECT_FALSE(cell->IsFound());
    EXPECT_TRUE(CellAt(1, 1)->IsEmpty());
}

} // namespace
} // namespace BoardTest
