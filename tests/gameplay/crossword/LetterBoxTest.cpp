// The crossword cells: when they appear, how a found word's letters land,
// which reveals a found cell ignores, and the reveals the cell manager pairs
// with the puzzle and the saved progress.

#include "BoardFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/SinglePlayerProgress.h"
#include "gameplay/crossword/board/DefaultLetterBox.h"
#include "gameplay/crossword/board/TargetedHintAnimation.h"

#include <algorithm>
#include <cmath>

namespace BoardTest {
namespace {

// Checks the real letter cells over time: each test lays a board, triggers a reveal and samples
// colour, scale and child count at chosen moments. Cells can be revealed directly or through
// LetterBoxManager, which also updates the puzzle, the saved progress and the broker's completion
// check. The found state changes ahead of the picture in the wheel and targeted reveals, so state
// is read at once and looks only after Run().
class LetterBoxTest : public BoardFixture {
protected:
    // Use only for positions that hold a letter: the cast gives null for a blank, and the result
    // is dereferenced.
    DefaultLetterBox& Box(int x, int y) { return *dynamic_cast<DefaultLetterBox*>(CellAt(x, y)); }
    float BackgroundAlpha(int x, int y) { return Box(x, y).backgroundImage->GetColor().a; }
    float ContainerScale(DefaultLetterBox& cell) { return cell.letterContainerImage->GetNode().Rect().LocalScale().x; }
};

TEST_F(LetterBoxTest, CellsAppearStaggeredFromTheTopLeftAndLowerRowsSortUnderUpperOnes)
{
    Lay({U"CATS.", U"A...A", U"R...W", U"T...E", U"SLOWS"});
    view->Draw();
    Step();
    Step();
    EXPECT_GT(BackgroundAlpha(0, 0), 0);
    Run(0.12f); // (3, 4) waits 7 / 40 = 0.175 s
    EXPECT_EQ(BackgroundAlpha(3, 4), 0);
    // The wait is (x + y) / 40 s, so (1, 4) starts at 5 / 40 = 0.125 s. About 0.153 s have passed,
    // which lies between the two cells; the next run takes it to about 0.213 s, past 0.175.
    EXPECT_GT(BackgroundAlpha(1, 4), 0);
    Run(0.06f);
    EXPECT_GT(BackgroundAlpha(3, 4), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(BackgroundAlpha(3, 4), Box(3, 4).NotFoundAlpha);
    EXPECT_FLOAT_EQ(Box(3, 4).GetNode().Rect().LocalScale().x, Box(3, 4).backgroundScale);
    // Blanks fail the cast and are skipped. Row 0 sorts at 82 and row 4 at 78.
    for (auto* cell : view->LetterBoxes())
        if (auto* box = dynamic_cast<DefaultLetterBox*>(cell))
            EXPECT_EQ(box->letterCanvas->SortingOrder(), 82 - box->Position().Y);
}

TEST_F(LetterBoxTest, AFoundWordsLettersLandOneFifteenthOfASecondApartFromTwoThirdsOfASecond)
{
    Lay({U"WORDS"});
    view->Draw();
    Run(0.3f);
    // -1 means not landed yet, so only the first frame at full opacity is recorded; a letter that
    // never lands keeps it and fails the check.
    std::vector<float> landed(5, -1);
    for (int i = 0; i < 5; ++i) Box(i, 0).OnFoundViaWheel(i);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Box(i, 0).IsFound()); // at once, before the flight
        EXPECT_TRUE(Box(i, 0).IsMoving());
        EXPECT_FLOAT_EQ(Box(i, 0).letterText->GetColor().a, 0.4f);
    }
    // 90 frames are 1.5 s, enough for the last letter, due at 14 / 15 = 0.933 s.
    for (int frame = 1; frame <= 90; ++frame) {
        Step();
        for (int i = 0; i < 5; ++i)
            if (landed[i] < 0 && Box(i, 0).letterText->GetColor().a == 1) landed[i] = frame / 60.0f;
    }
    // The first letter is due at 10 / 15 = 0.667 s. The tolerance of 0.035 s is about two frames.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(landed[i], (i + 10) / 15.0f, 0.035f) << "letter " << i;
    EXPECT_EQ(std::count(device.clips.begin(), device.clips.end(), "LetterFoundClick"), 5);
    Run(0.3f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Box(i, 0).IsMoving());
        EXPECT_EQ(Box(i, 0).letterTransform->ChildCount(), 1); // the copy is gone
        EXPECT_EQ(Box(i, 0).letterContainerImage->GetColor(), Box(i, 0).FoundColor);
        EXPECT_EQ(Box(i, 0).letterCanvas->SortingOrder(), 82);
    }
}

TEST_F(LetterBoxTest, RevealsOfAFoundCellDoNothingAndRaiseNoSecondSolvedEvent)
{
    Lay({U"GO"});
    view->Draw();
    auto& cell = Box(0, 0);
    int solved = 0;
    // Connected before the first reveal, so the counter covers the whole life of the cell.
    cell.OnPositionSolved.Connect([&](LetterBox&) { ++solved; });
    cell.OnFoundViaHint();
    Run(0.7f);
    EXPECT_EQ(solved, 1);
    EXPECT_FLOAT_EQ(ContainerScale(cell), cell.letterScale);
    const int children = cell.GetNode().ChildCount();

    cell.OnFoundViaHint();
    cell.OnSolvedByRival();
    cell.OnFoundBoxAppear();
    cell.OnSecretFromProgress();
    // One frame is enough: a growth started again would still be close to 0, while a longer run
    // could let it finish unnoticed.
    Step();
    EXPECT_FLOAT_EQ(ContainerScale(cell), cell.letterScale); // no regrowth from 0
    EXPECT_EQ(cell.GetNode().ChildCount(), children);        // no second sparkle
    EXPECT_FALSE(cell.IsSecret());
    // The ignored rival reveal must not change the colour either, since a later flash returns to
    // it.
    EXPECT_EQ(cell.ResultColor(), cell.FoundColor);
    // The wheel's fly-in replays over it, still without a second event.
    cell.OnFoundViaWheel(0);
    Run(1);
    EXPECT_EQ(solved, 1);
}

TEST_F(LetterBoxTest, ADuplicateFlashReturnsToTheColourOfWhoeverRevealedTheCell)
{
    Lay({U"GO"});
    auto& rival = Box(0, 0);
    auto& own = Box(1, 0);
    rival.OnSolvedByRival();
    own.OnFoundViaHint();
    Run(0.6f);
    rival.Duplicate();
    own.Duplicate();
    // Samples the flash midway; a check at the end alone would also pass if no flash had played.
    Run(0.15f);
    EXPECT_NE(rival.letterContainerImage->GetColor(), rival.RivalColor); // on its way to the flash
    Run(0.6f);
    EXPECT_EQ(rival.letterContainerImage->GetColor(), rival.RivalColor);
    EXPECT_EQ(own.letterContainerImage->GetColor(), own.FoundColor);
}

TEST_F(LetterBoxTest, TheTargetedHintsMarkerShootsAndTheLetterShowsWhenItLands)
{
    Lay({U"GO", U"A."});
    view->Draw();
    auto& picked = Box(0, 0);
    auto& other = Box(1, 0);
    picked.LightUp();
    other.LightUp();
    Run(0.8f);
    ASSERT_TRUE(picked.TargetAnimation());
    EXPECT_EQ(picked.TargetAnimation()->GetNode().SiblingIndex(), 1);
    EXPECT_FLOAT_EQ(picked.TargetAnimation()->GetNode().Rect().LocalScale().x, 1);

    auto* manager = LetterBoxManager::Find();
    ASSERT_TRUE(manager);
    // State, sound, saved position and completion check are all done when this returns. Only the
    // letter's picture waits for the arrow, so nothing is lost if the board closes during the
    // flight.
    manager->TargetedHint(picked);
    EXPECT_TRUE(picked.IsFound());
    EXPECT_EQ(device.clips, std::vector<std::string>{"Special27"});
    EXPECT_EQ(broker.checks, 1);
    EXPECT_EQ(SinglePlayerProgress::FoundPositions(), (std::vector<Cell>{{0, 0}}));
    Run(0.4f);
    EXPECT_EQ(ContainerScale(picked), 0); // the arrow is still on its way
    // By now 1.0 s have passed since the shot and the letter is at full size; the marker itself is
    // checked 0.6 s later.
    Run(0.6f);
    EXPECT_FLOAT_EQ(ContainerScale(picked), picked.letterScale);
    Run(0.6f);
    EXPECT_FALSE(picked.TargetAnimation()); // the marker removed itself

    // Switching the hint off unlights only cells still hidden.
    other.LightOff();
    Step();
    EXPECT_FALSE(other.TargetAnimation());
    auto& found = Box(0, 1);
    found.LightUp();
    found.OnFoundViaHint();
    // The cell is found by now, so this call leaves its marker in place, unlike the one on the
    // hidden cell above.
    found.LightOff();
    Step();
    EXPECT_TRUE(found.TargetAnimation());
}

TEST_F(LetterBoxTest, AHintRevealsTheCellSolvesItSavesTheProgressAndAsksTheBrokerIfTheGameIsOver)
{
    Lay({U"GO"});
    view->Draw();
    // The cell is chosen by the caller; the manager only carries out the reveal and its
    // bookkeeping.
    LetterBoxManager::Find()->Hint(*CellAt(1, 0));
    EXPECT_TRUE(CellAt(1, 0)->IsFound());
    EXPECT_TRUE(broker.Puzzle()->SolvedPositions.contains({1, 0}));
    EXPECT_EQ(SinglePlayerProgress::FoundPositions(), (std::vector<Cell>{{1, 0}}));
    EXPECT_EQ(broker.checks, 1);
    Run(2.5f);
    EXPECT_EQ(Box(1, 0).GetNode().ChildCount(), 3); // the sparkle has gone again

    // A secret letter through a blank replaces it and fills it.
    Lay({U"GO", U"A."});
    view->Draw();
    LetterBoxManager::Find()->SolveSecretLetter(*broker.Puzzle(), "OX", U'X', {1, 1}, 1);
    // Fetched after the call, because the blank that stood at (1, 1) has been replaced. OX reads
    // downwards, from the O at (1, 0).
    auto* secret = CellAt(1, 1);
    ASSERT_TRUE(dynamic_cast<DefaultLetterBox*>(secret));
    EXPECT_TRUE(secret->IsSecret());
    EXPECT_EQ(broker.Puzzle()->GetLetterAtPosition({1, 1}), U'X');
    // The new cell, its letter and its secret mark are there at once, but the found state is
    // checked only after this run.
    Run(1.2f);
    EXPECT_TRUE(secret->IsFound());
}

} // namespace
} // namespace BoardTest
