/*
 * Shows the letter board and turns a finger's drag into a straight run of tiles. Setup takes tiles
 * from a pool and fills grid, the cells that hit tests and selection share. A press on a letter
 * fixes the start cell, each later position finds the end cell again and rebuilds the run, and the
 * release hands word and cells to OnWordSelected. The selection holds pointers into grid, so it
 * must be dropped before grid is rebuilt. Input is ignored without an active level and while
 * moves, shifts or shuffles are pending.
 */
#include "gameplay/blocks/grid/GameGridView.h"

#include "core/audio/AudioService.h"
#include "core/pool/ObjectPool.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "gameplay/blocks/grid/GridLetterTile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace Tamarind::Blocks {

using namespace Engine;

namespace {
// Tiles made with the grid, enough for most boards before the pool grows.
constexpr int InitialPoolSize = 15;

// Gives 1, 0 or -1: for -3 it is 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }

void PlaySound(Audio sound)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(sound);
}
} // namespace

// Returns 0 outside the board and past the end of a short row; SetupGrid treats 0 as a cell
// without a letter.
char32_t GameGridView::LetterAt(const BoardData& board, int row, int col)
{
    if (row < 0 || row >= static_cast<int>(board.Board.size())) return 0;
    const auto& line = board.Board[row];
    return col >= 0 && col < static_cast<int>(line.size()) ? line[col] : 0;
}

// Counts code points, not bytes: a precomposed "Ä" takes two bytes in UTF-8 but one cell on the
// board.
int GameGridView::LetterCount(const std::string& word) { return static_cast<int>(DecodeUtf8(word).size()); }

GameGridView::GameGridView() = default;
GameGridView::~GameGridView() = default;

GameGridView& GameGridView::Create(Node& parent)
{
    auto& node = parent.AddChild("gameGridView");
    node.Rect().Stretch();
    auto& view = node.AddComponent<GameGridView>();
    // Set before Initialize, which builds the pool from this factory.
    view.letterTileTemplate = &GridLetterTile::Create;
    view.Initialize();
    return view;
}

void GameGridView::Initialize()
{
    // Create and Setup both call this; a second run would add another container and replace the
    // pool.
    if (initialized) return;
    initialized = true;
    if (!letterTileTemplate) letterTileTemplate = &GridLetterTile::Create;
    // Presses anywhere on the board's area come here, not to the tiles.
    if (!GetComponent<Graphic>()) {
        auto& target = GetNode().AddComponent<Image>();
        target.SetColor(Color::Clear());
    }
    auto& container = GetNode().AddChild("grid_container");
    container.Rect().Stretch();
    gridContainer = container.Weak();
    auto make = [this](Node& parent) -> Node& {
        auto& node = letterTileTemplate(parent).GetNode();
        // The first tile made supplies the unscaled size from which PlaceTile derives its scale.
        if (templateSize.x <= 0 || templateSize.y <= 0) templateSize = node.Rect().Size();
        return node;
    };
    letterTilePool =
        std::make_unique<ObjectPool>(make, InitialPoolSize, container, ObjectPool::PoolBehaviour::CanvasGroup);
    grid.clear();
    selectedGridCells.clear();
}

void GameGridView::Setup(const LevelSaveData& levelSaveData)
{
    Initialize();
    Clear();
    // Set after Clear, which nulls it. Only the address is kept, so the data must outlive its use
    // here, until Clear or NotifyLevelCompleted.
    activeLevelSaveData = &levelSaveData;
    SetupGrid();
    UpdateTileHints(false);
}

void GameGridView::SetupGrid()
{
    grid.clear();
    boardCols = 0;
    if (!activeLevelSaveData || !activeLevelSaveData->boardData || !gridContainer) return;
    const auto& board = *activeLevelSaveData->boardData;
    if (board.Rows <= 0 || board.Cols <= 0) return;
    const Vec2 area = gridContainer->Rect().Size();
    // The largest square cell that fits the area without exceeding the template. A 200 by 200
    // template in a 1000 by 1200 area with 5 rows and 6 columns gives min(200, 166.7, 200, 240) =
    // 166.7.
    activeTileSize = std::min({templateSize.x, area.x / board.Cols, templateSize.y, area.y / board.Rows});
    // CellPosition uses the tile size and this count, so both are set before the first tile is
    // placed.
    boardCols = board.Cols;
    // Sized in full up front, because the selection later points at cells and a resize would leave
    // those pointers dangling.
    grid.assign(board.Rows, std::vector<GridCell>(board.Cols));
    for (int row = 0; row < board.Rows; ++row)
        for (int col = 0; col < board.Cols; ++col) {
            auto& cell = grid[row][col];
            cell.row = row;
            cell.col = col;
            const char32_t letter = LetterAt(board, row, col);
            if (!letter) continue;
            auto* tile = letterTilePool->GetObject<GridLetterTile>(*gridContainer);
            PlaceTile(*tile, row, col);
            tile->Setup(letter);
            cell.letter = letter;
            cell.isBlank = false;
            cell.letterTile = tile;
        }
}

void GameGridView::PlaceTile(GridLetterTile& tile, int row, int col)
{
    auto& rect = tile.GetNode().Rect();
    rect.SetAnchoredPosition(CellPosition(row, col));
    // A 200-unit template in a 150-unit cell gets scale 0.75; the smaller ratio keeps a template
    // that is not square inside its cell. An unknown template size leaves the scale at 1.
    const float scale = templateSize.x > 0 && templateSize.y > 0
                            ? std::min(activeTileSize / templateSize.x, activeTileSize / templateSize.y)
                            : 1;
    rect.SetLocalScale(Vec3{scale, scale, 1});
}

Vec2 GameGridView::CellPosition(int row, int col) const
{
    const float height = gridContainer ? gridContainer->Rect().Size().y : 0;
    const float size = activeTileSize;
    // Measured from the container's centre: columns are centred and rows stack up from the bottom.
    // With size 100, 5 columns and height 800, column 0 is at x = -200, column 4 at 200, and row 0
    // at y = 50 - 400 = -350.
    return {size * col - size * (boardCols - 1) / 2, size * row + size / 2 - height / 2};
}

void GameGridView::Clear()
{
    ++moveGeneration;
    // Resetting the move count, the pending shifts and the waiting shuffles matters for input: any
    // left over would keep IgnoresInput true on the next board.
    numTilesMoving = 0;
    pendingShifts.clear();
    shufflesWaiting = 0;
    // Comes before grid.clear(), since the selection points at the cells.
    ClearSelection();
    if (letterTilePool) letterTilePool->ReturnAllObjectsToPool();
    grid.clear();
    activeLevelSaveData = nullptr;
}

// Blocks further input through IgnoresInput, yet leaves the tiles and cells in place, unlike
// Clear.
void GameGridView::NotifyLevelCompleted() { activeLevelSaveData = nullptr; }

// Does not touch the tiles' look; OnPointerUp takes the highlight off before calling this.
void GameGridView::ClearSelection()
{
    selectState = SelectState::None;
    selectStart = nullptr;
    selectEnd = nullptr;
    selectedWord.clear();
    selectedGridCells.clear();
}

bool GameGridView::IgnoresInput() const
{
    return !activeLevelSaveData || numTilesMoving > 0 || !pendingShifts.empty() || shufflesWaiting > 0;
}

// --- Selection

void GameGridView::OnPointerDown(const PointerEventData& event)
{
    if (IgnoresInput()) return;
    // Drags and the release are matched against this id, so events of other pointers are dropped.
    activePointerId = event.pointerId;
    ApplyPosition(event.position);
    DragChange(true);
}

void GameGridView::OnDrag(const PointerEventData& event)
{
    if (event.pointerId != activePointerId || IgnoresInput()) return;
    ApplyPosition(event.position);
}

void GameGridView::OnPointerUp(const PointerEventData& event)
{
    if (event.pointerId != activePointerId || IgnoresInput()) return;
    // The release point counts too, even when no drag event reported it.
    ApplyPosition(event.position);
    if (selectState == SelectState::Selecting) {
        std::vector<GridPosition> cells;
        for (auto* cell : selectedGridCells) {
            if (cell->letterTile) cell->letterTile->SetSelected(false, false);
            cells.push_back({cell->row, cell->col});
        }
        // The word is copied and the cells are plain positions, so both stay valid if the handler
        // clears or rebuilds the board.
        const std::string word = selectedWord;
        if (OnWordSelected) OnWordSelected(word, cells);
    }
    ClearSelection();
    DragChange(false);
}

void GameGridView::ApplyPosition(Vec2 canvasPoint)
{
    if (!gridContainer) return;
    const Vec2 local = gridContainer->Rect().WorldToLocal(canvasPoint);
    // A press beside the letters selects nothing yet; the same drag starts its selection once it
    // reaches a letter.
    if (selectState == SelectState::None) {
        auto* cell = CellAt(local);
        if (!cell || cell->isBlank) return;
        selectStart = cell;
        selectState = SelectState::Selecting;
    }
    SetSelectEnd(local);
    UpdateSelectedTiles();
}

GameGridView::GridCell* GameGridView::CellAt(Vec2 local)
{
    const float half = activeTileSize / 2;
    for (auto& line : grid)
        for (auto& cell : line) {
            const Vec2 centre = CellPosition(cell.row, cell.col);
            // Edges count as inside, so on a shared edge the cell met first in row and column
            // order wins. A point off the board gives null.
            if (std::fabs(local.x - centre.x) <= half && std::fabs(local.y - centre.y) <= half) return &cell;
        }
    return nullptr;
}

// Has no distance limit, so a finger that leaves the board still steers the end. Blank cells count
// as well, and null means an empty grid. Squared distances are enough for comparing.
GameGridView::GridCell* GameGridView::NearestCell(Vec2 local)
{
    GridCell* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& line : grid)
        for (auto& cell : line) {
            const Vec2 centre = CellPosition(cell.row, cell.col);
            const float dx = local.x - centre.x, dy = local.y - centre.y;
            const float distance = dx * dx + dy * dy;
            if (distance < best) {
                best = distance;
                nearest = &cell;
            }
        }
    return nearest;
}

void GameGridView::SetSelectEnd(Vec2 local)
{
    auto* cell = NearestCell(local);
    if (!cell || !selectStart) return;
    if (cell->row != selectStart->row && cell->col != selectStart->col) {
        // A diagonal drag follows the axis it leans to least, the row on a tie.
        const int dc = std::abs(cell->col - selectStart->col);
        // From start (2, 1) to (5, 2), written as row and column, dc is 1 and dr is 3, so the end
        // becomes (5, 1). To (4, 3) both are 2, and the end becomes (2, 3).
        const int dr = std::abs(cell->row - selectStart->row);
        cell = dc < dr ? &grid[cell->row][selectStart->col] : &grid[selectStart->row][cell->col];
    }
    selectEnd = cell;
}

void GameGridView::UpdateSelectedTiles()
{
    // Highlights come off the whole old run first, so tiles that the new run no longer covers do
    // not stay lit.
    for (auto* cell : selectedGridCells)
        if (cell->letterTile) cell->letterTile->SetSelected(false, false);
    // The old run is kept to tell newly reached tiles from those already selected and to choose
    // the sound.
    const std::vector<GridCell*> previous = std::move(selectedGridCells);
    selectedGridCells.clear();
    std::u32string letters;
    if (selectStart && selectEnd) {
        const int stepRow = Sign(selectEnd->row - selectStart->row);
        const int stepCol = Sign(selectEnd->col - selectStart->col);
        // The loop has no bounds check of its own: SetSelectEnd puts the end in the start's row or
        // column, so the walk is sure to meet it unless a blank stops it first. When start and end
        // are the same, both steps are 0 and the first pass ends it.
        for (int row = selectStart->row, col = selectStart->col;; row += stepRow, col += stepCol) {
            auto& cell = grid[row][col];
            // A gap ends the run, so letters beyond it are not selected even when the end cell
            // lies there.
            if (cell.isBlank) break;
            selectedGridCells.push_back(&cell);
            letters.push_back(cell.letter);
            if (auto* tile = cell.letterTile) {
                const bool isNew = std::find(previous.begin(), previous.end(), &cell) == previous.end();
                // A newly reached tile comes to the front, so its pulse is not hidden.
                if (isNew) tile->GetNode().SetAsLastSibling();
                tile->SetSelected(true, isNew);
            }
            if (&cell == selectEnd) break;
        }
    }
    // Letters are in drag order: dragging from right to left spells the word backwards.
    selectedWord = EncodeUtf8(letters);
    // Only the length is compared, so turning from three tiles in a row to three in a column is
    // silent.
    if (selectedGridCells.size() > previous.size()) PlaySound(Audio::TileSelected);
    else if (selectedGridCells.size() < previous.size()) PlaySound(Audio::TileDeselected);
    // Called for each applied position, even when the word stayed the same.
    if (OnSelectedWordChanged) OnSelectedWordChanged(selectedWord);
}

// --- What the service tells

const GameGridView::GridCell* GameGridView::Cell(GridPosition position) const
{
    if (position.row < 0 || position.row >= static_cast<int>(grid.size())) return nullptr;
    const auto& line = grid[position.row];
    return position.col >= 0 && position.col < static_cast<int>(line.size()) ? &line[position.col] : nullptr;
}

GameGridView::GridCell* GameGridView::Cell(GridPosition position)
{
    // The const overload does the bounds check; casting const away is valid because this object is
    // not const here.
    return const_cast<GridCell*>(std::as_const(*this).Cell(position));
}

std::vector<GridLetterTile*> GameGridView::GetLetterTiles(const std::vector<GridPosition>& positions) const
{
    std::vector<GridLetterTile*> tiles;
    // Positions off the board or without a tile are skipped, so the result may be shorter and its
    // indexes need not match those of positions.
    for (const auto p : positions)
        if (const auto* cell = Cell(p); cell && cell->letterTile) tiles.push_back(cell->letterTile);
    return tiles;
}

std::vector<GridLetterTile*> GameGridView::GetTilesForSelectableWord(const SelectableWord& word) const
{
    std::vector<GridPosition> cells;
    // CellOf gets the length in letters, since a byte count would run past the word's cells for
    // letters outside ASCII.
    const int length = LetterCount(word.word);
    for (int i = 0; i < length; ++i) cells.push_back(word.CellOf(i, length));
    return GetLetterTiles(cells);
}

std::vector<GridLetterTile*> GameGridView::ActiveTiles() const
{
    std::vector<GridLetterTile*> tiles;
    for (const auto& line : grid)
        for (const auto& cell : line)
            if (cell.letterTile) tiles.push_back(cell.letterTile);
    return tiles;
}

} // namespace Tamarind::Blocks
