/*
 * Builds the crossword grid from the current puzzle, then paints the saved progress onto it.
 * Create makes the cells in row order and must run before Draw, which walks the cell list that
 * Create filled. Setup, called by Draw, loads the saved finds into the puzzle before the cells are
 * compared with them. The cell list is the shared state: the broker holds its own copy, so Create
 * and ToSecret send it again after changing it.
 */
#include "gameplay/crossword/CrosswordView.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/SortingScope.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "gameplay/SinglePlayerProgress.h"
#include "gameplay/buttons/BonusWordsButton.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/LetterBoxManager.h"
#include "gameplay/crossword/board/DefaultLetterBox.h"
#include "gameplay/crossword/board/EmptyLetterBox.h"

#include <algorithm>
#include <set>

namespace Tamarind::Gameplay {

using namespace Engine;

// Both markers hang on the stretched board, one from its top edge and one from its bottom edge, so
// the distance between them, and with it the cell size, follows the screen's height.
CrosswordView& CrosswordView::Create(Node& parent)
{
    auto& board = parent.AddChild("crosswordBoard");
    board.Rect().Stretch();
    auto& top = board.AddChild("topAnchor");
    top.Rect().Place({0.5f, 1}, {0, 0}, {0, -CrosswordLayout::GridTopFromTop});
    auto& bottom = board.AddChild("bottomAnchor");
    bottom.Rect().Place({0.5f, 0}, {0, 0}, {0, CrosswordLayout::GridBottom});

    auto& node = board.AddChild("crosswordView");
    // Hangs from the top marker; UpdateLetterSize gives it the height down to the bottom one.
    node.Rect().Place({0.5f, 1}, {CrosswordLayout::GridWidth, 0}, {0, -CrosswordLayout::GridTopFromTop}, {0.5f, 1});
    // The cells' letters sort by row and flight among themselves, under whatever opens above.
    node.AddComponent<SortingScope>();
    // Filling rows from the upper left makes a cell's sibling index its place on the board: y *
    // width + x.
    auto& grid = node.AddComponent<GridLayoutGroup>();
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    grid.SetStartAxis(GridLayoutGroup::Axis::Horizontal);
    grid.SetChildAlignment(Alignment::MiddleCenter);
    // The manager sits beside the grid node, not under it: the grid would lay it out as a cell,
    // and Destroy removes every child of the grid.
    board.AddChild("letterBoxManager").AddComponent<LetterBoxManager>();

    auto& view = node.AddComponent<CrosswordView>();
    view.gridLayout = grid.Weak<GridLayoutGroup>();
    view.letterTemplate = [](Node& at) -> LetterBox& { return DefaultLetterBox::Create(at); };
    view.emptyLetterTemplate = [](Node& at) -> LetterBox& { return EmptyLetterBox::Create(at); };
    view.topAnchor = top.Weak();
    view.bottomAnchor = bottom.Weak();
    return view;
}

void CrosswordView::Initialize(GameBroker& broker) { GameplayObject<CrosswordView>::Initialize(broker); }

// Each removal has its own try block, so one failing cell does not keep the rest on the board. The
// broker is not told here; a caller has to follow with NotifyBroker, as Create does, to replace
// the old pointers it holds.
void CrosswordView::Destroy()
{
    for (auto& child : GetNode().Children()) {
        try {
            child->Destroy();
        } catch (const std::exception& e) {
            Log::Warning("[CrosswordView] A stale cell could not be removed: {}", e.what());
        }
    }
    // Cells left anywhere else in the scene go too.
    std::vector<LetterBox*> stale;
    GetScene().Root().GetComponentsInChildren(stale, true);
    for (auto* cell : stale) {
        try {
            cell->GetNode().Destroy();
        } catch (const std::exception& e) {
            Log::Warning("[CrosswordView] A stale cell could not be removed: {}", e.what());
        }
    }
    letterBoxes.clear();
}

// The parent is the grid node in all cases, so a new cell lands as its last child. A template that
// is not set falls back to the default cell of its kind.
LetterBox& CrosswordView::MakeCell(bool empty)
{
    auto& make = empty ? emptyLetterTemplate : letterTemplate;
    if (make) return make(GetNode());
    if (empty) return EmptyLetterBox::Create(GetNode());
    return DefaultLetterBox::Create(GetNode());
}

void CrosswordView::Create()
{
    Destroy();
    if (!puzzle) {
        Log::Error("[CrosswordView] There is no puzzle to draw.");
        // The list is empty at this point, so the broker drops the cells of the previous board.
        NotifyBroker();
        return;
    }
    const int width = puzzle->Dimensions.X;
    const int rows = puzzle->Dimensions.Y;
    UpdateLetterSize(width);
    const auto onBoard = puzzle->GetAllPositionsAsSet();
    // Rows outside, columns inside, to match the grid's fill order: on a board 5 wide, cell (2,1)
    // becomes child 7. Blanks are created too, because a missing child would shift all the later
    // cells.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            const Cell at{x, y};
            const bool letter = onBoard.contains(at);
            auto& cell = MakeCell(!letter);
            cell.Configure(puzzle, "", letter ? puzzle->GetLetterAtPosition(at) : U' ', at, {letterSize, letterSize});
            letterBoxes.push_back(&cell);
        }
    NotifyBroker();
}

// The puzzle's own dimensions decide the cell size when there is one; constraintCount sets the
// grid's column count and stands in for the width only without a puzzle.
float CrosswordView::UpdateLetterSize(int constraintCount)
{
    auto* top = topAnchor.Get();
    auto* bottom = bottomAnchor.Get();
    height = top && bottom ? (top->Rect().LocalPosition() - bottom->Rect().LocalPosition()).Length() : 0;
    auto& rect = GetNode().Rect();
    rect.SetSize({rect.Size().x, height});
    if (auto* grid = gridLayout.Get())
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, constraintCount);
    const int columns = puzzle ? std::max(1, puzzle->Dimensions.X) : std::max(1, constraintCount);
    const int rows = puzzle ? std::max(1, puzzle->Dimensions.Y) : 1;
    // The tightest of width, height and the cap wins. With a width of 1085 and 10 columns the
    // width allows 106.5; with a height of 1020 and 8 rows the height allows 125, so cells are
    // 106.5. Four columns would allow 266.25, which the cap cuts to 240.
    letterSize = std::min({(rect.Size().x - GridMargin) / static_cast<float>(columns),
                           (height - GridMargin) / static_cast<float>(rows), MaxLetterSize});
    // With a marker missing the height is 0 and the margin makes the size negative; it becomes 0
    // instead.
    letterSize = std::max(0.0f, letterSize);
    if (auto* grid = gridLayout.Get()) grid->SetCellSize({letterSize, letterSize});
    return letterSize;
}

void CrosswordView::NotifyBroker()
{
    if (auto* broker = gameBroker.Get()) broker->SetLetterBoxViews(letterBoxes);
}

// The saved finds replace the puzzle's solved sets rather than adding to them. The manager gets
// the puzzle even when it is null.
void CrosswordView::Setup()
{
    if (auto* manager = LetterBoxManager::Find()) manager->SetPuzzle(puzzle, gameBroker.Get());
    if (!puzzle) return;
    auto bonusWords = SinglePlayerProgress::FoundBonusWords();
    auto found = SinglePlayerProgress::FoundPositions();
    puzzle->SolvedBonusWords = bonusWords;
    puzzle->SolvedPositions = CrosswordPuzzle::CellSet(found.begin(), found.end());
    auto* button = bonusWordsButton ? bonusWordsButton.Get() : BonusWordsButton::Find();
    if (button) button->SetNumberOfBonusWords(static_cast<int>(bonusWords.size()));
}

void CrosswordView::Draw()
{
    Setup();
    if (!puzzle) return;
    const auto found = puzzle->SolvedPositions;
    const auto secrets = SinglePlayerProgress::FoundSecretPositions();
    std::set<Cell> secretCells;
    for (const auto& [word, letters] : secrets)
        for (const auto& [cell, letter] : letters) secretCells.insert(cell);
    auto* manager = LetterBoxManager::Find();
    // Turning a blank into a secret cell changes the list: walk the list as it was.
    const auto cells = letterBoxes;
    for (auto* box : cells) {
        const Cell at = box->Position();
        // Secret cells are tested before found ones, so a position in both sets is restored as a
        // secret.
        if (secretCells.contains(at)) {
            for (const auto& [word, letters] : secrets) {
                auto letter = letters.find(at);
                if (letter == letters.end()) continue;
                if (manager) manager->SecretFromProgress(*puzzle, word, letter->second, at);
                // Where two secret words cross, the cell is restored once, with the first word
                // that contains it.
                break;
            }
        } else if (found.contains(at)) {
            if (manager) manager->SolvedFromProgress(*box);
        } else {
            box->OnNotFoundBoxAppear();
        }
    }
}

// Returns null when no cell has that position, and the existing cell, its letter unchanged, when
// it is not a blank.
LetterBox* CrosswordView::ToSecret(char32_t c, Cell position)
{
    auto it = std::find_if(letterBoxes.begin(), letterBoxes.end(),
                           [position](LetterBox* cell) { return cell->Position() == position; });
    if (it == letterBoxes.end()) {
        Log::Error("[CrosswordView] No cell at {},{} for a secret letter.", position.X, position.Y);
        return nullptr;
    }
    if (!(*it)->IsEmpty()) return *it;
    // Read before the blank goes: the replacement is created as the last child and must return to
    // this index to appear in the same grid square.
    const int index = (*it)->GetNode().SiblingIndex();
    (*it)->DestroySelf();
    letterBoxes.erase(it);
    auto& cell = MakeCell(false);
    cell.Configure(puzzle, "", c, position, {letterSize, letterSize});
    cell.GetNode().SetSiblingIndex(index);
    // The new cell joins the end of the list, so the list no longer follows row order; look cells
    // up by Position, not by index.
    letterBoxes.push_back(&cell);
    NotifyBroker();
    return &cell;
}

} // namespace Tamarind::Gameplay
