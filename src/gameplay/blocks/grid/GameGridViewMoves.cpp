// The grid's moves: shakes and twists, a found word's fade, falls and
// column shifts, the shuffle onto a new board and the hint highlights.

#include "gameplay/blocks/grid/GameGridView.h"

#include "core/pool/ObjectPool.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "gameplay/blocks/grid/GridLetterTile.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace Tamarind::Blocks {

using namespace Engine;

// Only the tiles animate: neither the cells nor numTilesMoving change, so a shake never holds back
// column shifts or a waiting shuffle.
void GameGridView::NotifyWordNotValid(const std::vector<GridPosition>& positions)
{
    for (auto* tile : GetLetterTiles(positions)) tile->Shake();
}

void GameGridView::NotifyWordAlreadyFound(const std::vector<GridPosition>& positions)
{
    for (auto* tile : GetLetterTiles(positions)) tile->Twist();
}

void GameGridView::NotifyWordFound(const BoardChange& change)
{
    // Each cell is emptied at once while its tile is still fading, so a falling tile can take the
    // cell in the same call. The tile goes back to the pool only when its fade ends, and the weak
    // reference covers a node destroyed before that.
    for (const auto p : change.removed) {
        auto* cell = Cell(p);
        if (!cell) continue;
        if (auto* tile = cell->letterTile) {
            Ref<Node> node = tile->GetNode().Weak();
            tile->Remove([node] {
                if (auto* n = node.Get()) ObjectPool::ReturnObjectToPool(*n);
            });
        }
        *cell = GridCell{cell->row, cell->col};
    }
    // The drops must start before the check below, because they raise numTilesMoving. If a tile is
    // moving, from these drops or an earlier word, the shifts stay queued and TileMoved plays them
    // when the count reaches zero.
    PlayMoves(change.drops);
    pendingShifts.insert(pendingShifts.end(), change.shifts.begin(), change.shifts.end());
    // With nothing to fall the columns close at once.
    if (numTilesMoving == 0 && !pendingShifts.empty()) {
        auto shifts = std::move(pendingShifts);
        // A moved-from vector is valid but its contents are unspecified, so it is emptied
        // explicitly. Leftover entries would be played a second time.
        pendingShifts.clear();
        PlayMoves(shifts);
    }
}

void GameGridView::PlayMoves(const std::vector<TileMove>& moves)
{
    for (const auto& move : moves) MoveTile(move);
}

// Updates the cells at once and lets the tile catch up by sliding. The destination is overwritten,
// so moves must come in an order that empties it first: with row 1 removed, 2 to 1 has to precede
// 3 to 2, or the tile in row 2 would drop out of the grid. Moves outside the grid or onto the same
// cell are skipped and not counted.
void GameGridView::MoveTile(const TileMove& move)
{
    auto* from = Cell(move.from);
    auto* to = Cell(move.to);
    if (!from || !to || from == to) return;
    auto* tile = from->letterTile;
    to->letter = from->letter;
    to->isBlank = from->isBlank;
    to->letterTile = tile;
    *from = GridCell{from->row, from->col};
    if (tile) SlideTile(*tile, *to);
}

// Every slide adds one to numTilesMoving, and its arrival takes one off through TileMoved. The
// generation is captured at the start, so an arrival from before a Clear cannot lower the count of
// newer moves.
void GameGridView::SlideTile(GridLetterTile& tile, const GridCell& to)
{
    ++numTilesMoving;
    Ref<GameGridView> self = Weak<GameGridView>();
    const int generation = moveGeneration;
    tile.Move(CellPosition(to.row, to.col), [self, generation] {
        if (auto* view = self.Get()) view->TileMoved(generation);
    });
}

// Three falls count 3, 2, 1, 0; only the last arrival starts the queued shifts, which raise the
// count again. When those land the queue is empty and nothing more starts.
void GameGridView::TileMoved(int generation)
{
    if (generation != moveGeneration || numTilesMoving == 0) return;
    if (--numTilesMoving > 0 || pendingShifts.empty()) return;
    // The falls have landed: now the columns close up.
    auto shifts = std::move(pendingShifts);
    pendingShifts.clear();
    PlayMoves(shifts);
}

// --- Shuffle

Routine GameGridView::WaitForMovesThenShuffle(bool relayout)
{
    ++shufflesWaiting;
    const int generation = moveGeneration;
    // A zero count alone is not enough: queued shifts still have to change cells, and the shuffle
    // must collect tiles from the final layout.
    if (numTilesMoving > 0 || !pendingShifts.empty())
        co_await Until([this] { return numTilesMoving == 0 && pendingShifts.empty(); });
    if (generation != moveGeneration) co_return; // cleared meanwhile
    --shufflesWaiting;
    // The record may have been let go during the wait, so it is checked again before the board is
    // read.
    if (!activeLevelSaveData || !activeLevelSaveData->boardData) co_return;
    const BoardData& board = *activeLevelSaveData->boardData;
    // The selection holds pointers into grid, and the cells may be replaced below, so it has to go
    // first.
    ClearSelection();

    // Every tile leaves its cell, kept by letter in row and column order.
    std::map<char32_t, std::vector<GridLetterTile*>> byLetter;
    for (auto& line : grid)
        for (auto& cell : line) {
            if (cell.letterTile) byLetter[cell.letter].push_back(cell.letterTile);
            cell = GridCell{cell.row, cell.col};
        }
    const int rows = static_cast<int>(grid.size());
    const int cols = rows ? static_cast<int>(grid[0].size()) : 0;
    if (relayout || board.Rows > rows || board.Cols > cols) {
        // The new board does not fit the cells: new cells and a new tile
        // size; the tiles slide to their new places all the same.
        const Vec2 area = gridContainer->Rect().Size();
        // The largest tile that fits both ways without exceeding its built size. For an area of
        // 1000 by 1200, a built size of 160 by 160 and a board of 8 columns and 6 rows: min(160,
        // 125, 160, 200) = 125.
        if (board.Rows > 0 && board.Cols > 0)
            activeTileSize = std::min({templateSize.x, area.x / board.Cols, templateSize.y, area.y / board.Rows});
        grid.assign(std::max(board.Rows, 0), std::vector<GridCell>(std::max(board.Cols, 0)));
        for (int row = 0; row < board.Rows; ++row)
            for (int col = 0; col < board.Cols; ++col) grid[row][col] = GridCell{row, col};
    }
    // Set before the loop, since the tile positions worked out there are centred for this number
    // of columns.
    boardCols = board.Cols;

    for (int row = 0; row < board.Rows && row < static_cast<int>(grid.size()); ++row)
        for (int col = 0; col < board.Cols && col < static_cast<int>(grid[row].size()); ++col) {
            const char32_t letter = LetterAt(board, row, col);
            if (!letter) continue;
            auto& cell = grid[row][col];
            // Tiles are reused first come, first served. If the old board had two A tiles and the
            // new one has three, the first two A cells take them in row and column order and the
            // third gets a tile from the pool. An unknown letter simply yields an empty list here.
            auto& spare = byLetter[letter];
            GridLetterTile* tile = nullptr;
            bool slide = true;
            if (!spare.empty()) {
                tile = spare.front();
                spare.erase(spare.begin());
            } else {
                // A letter the old board did not have: a fresh tile, already in place.
                tile = letterTilePool->GetObject<GridLetterTile>(*gridContainer);
                tile->GetNode().Rect().SetAnchoredPosition(CellPosition(row, col));
                slide = false;
            }
            // PlaceTile is for the new cell, so the old position is saved and put back afterwards.
            // Setup then records that position as the tile's place, and the slide starts from
            // there instead of from the destination.
            const Vec2 from = tile->GetNode().Rect().AnchoredPosition();
            PlaceTile(*tile, row, col);
            tile->GetNode().Rect().SetAnchoredPosition(from);
            tile->Setup(letter);
            cell.letter = letter;
            cell.isBlank = false;
            cell.letterTile = tile;
            if (slide) SlideTile(*tile, cell);
        }
    // Tiles whose letter the new board no longer has go back to the pool.
    for (auto& [letter, spare] : byLetter)
        for (auto* tile : spare) ObjectPool::ReturnObjectToPool(tile->GetNode());

    if (numTilesMoving > 0) co_await Until([this] { return numTilesMoving == 0; });
}

// --- Hints

void GameGridView::UpdateTileHints(bool animate)
{
    if (!activeLevelSaveData || activeLevelSaveData->tileHints.empty() || !activeLevelSaveData->boardData) return;
    // A set of cells, because crossing words can share one: a cell stays highlighted as long as at
    // least one hinted word covers it.
    std::set<std::pair<int, int>> hinted;
    if (selectableWords)
        for (const auto& word : *selectableWords) {
            auto it = activeLevelSaveData->tileHints.find(word.word);
            if (it == activeLevelSaveData->tileHints.end()) continue;
            const int length = LetterCount(word.word);
            // The stored value is the index of the last hinted letter, not a count: 0 marks the
            // first letter, 2 marks letters 0, 1 and 2. The length check stops a larger value from
            // running past the word.
            for (int i = 0; i <= it->second && i < length; ++i) {
                const auto p = word.CellOf(i, length);
                hinted.insert({p.row, p.col});
            }
        }
    const auto& board = *activeLevelSaveData->boardData;
    for (int row = 0; row < board.Rows && row < static_cast<int>(grid.size()); ++row)
        for (int col = 0; col < board.Cols && col < static_cast<int>(grid[row].size()); ++col) {
            auto* tile = grid[row][col].letterTile;
            if (!tile) continue;
            // Only tiles whose state differs are touched, so calling this again does not replay
            // the effect on tiles already hinted.
            const bool inSet = hinted.contains({row, col});
            if (inSet && !tile->IsHintDisplayed()) tile->ShowHint(animate);
            else if (!inSet && tile->IsHintDisplayed()) tile->HideHint(animate);
        }
}

// Highlights one letter without writing to the record. A later UpdateTileHints that gets past its
// early return hides it again unless tileHints covers that cell.
void GameGridView::ShowHint(const SelectableWord& word, int letterIndex, bool animate)
{
    const int length = LetterCount(word.word);
    if (letterIndex < 0 || letterIndex >= length) return;
    if (auto* cell = Cell(word.CellOf(letterIndex, length)); cell && cell->letterTile)
        cell->letterTile->ShowHint(animate);
}

} // namespace Tamarind::Blocks
