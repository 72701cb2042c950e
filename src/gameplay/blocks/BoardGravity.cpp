/*
 * Edits a letter board in place, where 0 marks an empty cell and row 0 is the bottom. ReadRun
 * checks a selection and reads its letters; RemoveWord empties the cells, lets the letters above
 * fall and, when the bottom row was touched, has CloseColumns draw the columns together. Falls and
 * shifts go through Move, which records them for the returned change.
 */
#include "gameplay/blocks/BoardGravity.h"

#include <algorithm>
#include <cstdlib>

namespace Tamarind::Blocks {

namespace {

char32_t& At(BoardData& board, GridPosition p) { return board.Board[p.row][p.col]; }

// Tests the row against the stored rows before indexing with it, and the column against that row's
// own length, which may differ from Cols.
bool Inside(const BoardData& board, GridPosition p)
{
    return p.row >= 0 && p.col >= 0 && p.row < board.Rows && p.row < static_cast<int>(board.Board.size()) &&
           p.col < board.Cols && p.col < static_cast<int>(board.Board[p.row].size());
}

} // namespace

bool BoardGravity::ReadRun(const BoardData& board, const std::vector<GridPosition>& cells, std::u32string& letters)
{
    letters.clear();
    if (cells.empty()) return false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto p = cells[i];
        if (!Inside(board, p) || board.Board[p.row][p.col] == 0) return false;
        if (i > 0) {
            const int dr = p.row - cells[i - 1].row;
            const int dc = p.col - cells[i - 1].col;
            if (std::abs(dr) + std::abs(dc) != 1) return false;
            // Each step must equal the one before, so (0,0), (0,1), (1,1) fails at the third cell.
            // This also rules out stepping back onto a used cell.
            if (i > 1 && (dr != cells[i - 1].row - cells[i - 2].row || dc != cells[i - 1].col - cells[i - 2].col))
                return false;
        }
        letters.push_back(board.Board[p.row][p.col]);
    }
    return true;
}

// Overwrites the target, so callers must move letters in an order that has already emptied it.
void BoardGravity::Move(BoardData& board, GridPosition from, GridPosition to, std::vector<TileMove>& moves)
{
    At(board, to) = At(board, from);
    At(board, from) = 0;
    moves.push_back({from, to});
}

BoardChange BoardGravity::RemoveWord(BoardData& board, const std::vector<GridPosition>& cells)
{
    BoardChange change;
    if (cells.empty()) return change;
    int lowRow = cells[0].row, highRow = cells[0].row, lowCol = cells[0].col, highCol = cells[0].col;
    for (const auto p : cells) {
        if (!Inside(board, p)) continue;
        At(board, p) = 0;
        change.removed.push_back(p);
        lowRow = std::min(lowRow, p.row);
        highRow = std::max(highRow, p.row);
        lowCol = std::min(lowCol, p.col);
        highCol = std::max(highCol, p.col);
    }
    // The number of rows the word covered: for rows 2 to 4 it is 3, and a letter in row 5 lands in
    // row 2. A word along one row gives 1. Going upwards keeps each target empty.
    const int fall = highRow - lowRow + 1;
    for (int col = lowCol; col <= highCol; ++col)
        for (int row = highRow + 1; Inside(board, {row, col}) && board.Board[row][col] != 0; ++row)
            Move(board, {row, col}, {row - fall, col}, change.drops);
    if (lowRow == 0) CloseColumns(board, change.shifts);
    return change;
}

void BoardGravity::CloseColumns(BoardData& board, std::vector<TileMove>& shifts)
{
    if (board.Board.empty()) return;
    const int cols = std::min(board.Cols, static_cast<int>(board.Board[0].size()));
    // Looking at the bottom cell is enough as long as no letter floats above an empty one.
    auto blank = [&](int col) { return board.Board[0][col] == 0; };
    int first = 0;
    while (first < cols && blank(first)) ++first;
    if (first >= cols) return;
    int last = -1;
    for (int col = cols - 1; col > first; --col)
        if (!blank(col)) {
            last = col;
            break;
        }
    int gap = first + 1;
    while (gap < cols && !blank(gap)) ++gap;
    // Stops when there is a single column or no gap between the outer ones.
    if (last < 0 || gap >= last) return;

    auto shiftColumn = [&](int from, int to) {
        for (int row = 0; Inside(board, {row, from}) && board.Board[row][from] != 0; ++row)
            Move(board, {row, from}, {row, to}, shifts);
    };
    int blanks = 0;
    // Towards the side with more empty columns, so the block stays centred.
    if (first + 1 < board.Cols - last) {
        // Starts at the side the letters move to, so each target column is free. With letters in
        // columns 0 and 3 of 6, column 0 passes two blanks and moves to 2, leaving two empty
        // columns on either side. Equal sides take the other branch, to the left.
        for (int col = last; col >= first; --col) {
            if (blank(col)) ++blanks;
            else if (blanks > 0) shiftColumn(col, col + blanks);
        }
    } else {
        for (int col = first; col <= last; ++col) {
            if (blank(col)) ++blanks;
            else if (blanks > 0) shiftColumn(col, col - blanks);
        }
    }
}

} // namespace Tamarind::Blocks
