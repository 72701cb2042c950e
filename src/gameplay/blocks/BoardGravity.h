#pragma once
// BoardGravity: what happens to the blocks board when a found word leaves it.
// The word's cells empty, the letters above them fall by the word's height,
// and, when the word touched the bottom row and left a gap in it, the columns
// close up towards the side with more room, so the letters stay one block
// standing on the bottom row. The record changes at once; the moves are
// returned in order (falls first, then the column shifts) for the grid to
// animate. Plain code.

#include "core/records/BoardData.h"
#include "gameplay/blocks/SelectableWord.h"

#include <vector>

namespace Tamarind::Blocks {

struct TileMove {
    GridPosition from;
    GridPosition to;
    bool operator==(const TileMove&) const = default;
};

struct BoardChange {
    std::vector<GridPosition> removed;
    std::vector<TileMove> drops;
    // Applied after every drop has landed.
    std::vector<TileMove> shifts;
};

class BoardGravity {
public:
    // The cells must be a straight run of letters on the board (the caller
    // checks); Rows and Cols stay as they are.
    static BoardChange RemoveWord(BoardData& board, const std::vector<GridPosition>& cells);

    // Whether the cells are a straight run, one step apart, of letters
    // inside the board; their letters in order go to letters.
    static bool ReadRun(const BoardData& board, const std::vector<GridPosition>& cells, std::u32string& letters);

private:
    static void Move(BoardData& board, GridPosition from, GridPosition to, std::vector<TileMove>& moves);
    static void CloseColumns(BoardData& board, std::vector<TileMove>& shifts);
};

} // namespace Tamarind::Blocks
