/*
 * Searches for a layout by random depth-first backtracking. Create makes an empty board for each
 * attempt and calls PlaceWords, which lists the spots for the current word, takes one, writes the
 * word with PlaceWordAt and recurses to the next word. Changes made while placing a word go
 * through ChangeCellLetter and ChangePlacedVertical, which save the old value in the top undo
 * frame, so a frame must be pushed before the first change. Once the last word is down,
 * CreateBoardData copies the letters into the result and trims the empty margins.
 */
#include "content/blocks/BoardCreator.h"

#include "engine/Log.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <chrono>

namespace Tamarind::Blocks {
namespace {

using Board = BoardCreator::Board;
using Cell = BoardCreator::Cell;
using Placement = BoardCreator::Placement;
using Undo = BoardCreator::Undo;

// One attempt's state beside its board: the step counter lives here, never in
// the class, so that generations on two threads cannot disturb each other.
struct Attempt {
    Board& board;
    const std::vector<std::u32string>& words;
    int trial = 0;
};

// Rows are added at the top until row y exists (the candidate rules never
// ask for it, but a push must not write outside the board).
char32_t& GetCell(Board& board, int x, int y)
{
    // Growth is not recorded in the undo frame, so added rows outlast UndoChanges; CreateBoardData
    // drops them if they end up empty.
    if (y >= board.yCells) {
        board.yCells = y + 1;
        for (auto& column : board.grid) column.resize(static_cast<std::size_t>(board.yCells), 0);
    }
    return board.grid[x][y];
}

void SetUndoForCell(Board& board, int x, int y)
{
    // Only a cell's first change in a frame is kept. If a cell goes from A to B to C during one
    // placement, the frame holds A, so the entries can be restored in any order.
    auto& frame = board.undos.back();
    for (const auto& undo : frame)
        if (undo.UndoType == Undo::Type::Cell && undo.cell == Cell{x, y}) return;
    frame.push_back(Undo{.UndoType = Undo::Type::Cell, .cell = {x, y}, .letter = GetCell(board, x, y)});
}

void SetUndoForPV(Board& board, int index)
{
    auto& frame = board.undos.back();
    for (const auto& undo : frame)
        if (undo.UndoType == Undo::Type::PlacedVertical && undo.index == index) return;
    frame.push_back(Undo{
        .UndoType = Undo::Type::PlacedVertical, .cell = {}, .index = index, .value = board.placedVerticals[index]});
}

// The letter comes by value, so a caller may pass a grid cell even though GetCell can resize the
// columns before the write.
void ChangeCellLetter(Board& board, int x, int y, char32_t letter)
{
    SetUndoForCell(board, x, y);
    GetCell(board, x, y) = letter;
}

void ChangePlacedVertical(Board& board, int index, bool value)
{
    SetUndoForPV(board, index);
    board.placedVerticals[index] = value;
}

void UndoChanges(Board& board)
{
    for (const auto& undo : board.undos.back()) {
        if (undo.UndoType == Undo::Type::Cell) board.grid[undo.cell.x][undo.cell.y] = undo.letter;
        else board.placedVerticals[undo.index] = undo.value;
    }
    board.undos.pop_back();
}

// The stack from row y upwards rises by amount; the source cells keep their
// letters until the placement that follows overwrites them.
void PushLettersUp(Board& board, int x, int y, int amount)
{
    if (GetCell(board, x, y) == 0) return;
    // The recursion climbs to the first empty cell and copies on the way back, so the top letter
    // moves first and none is overwritten before it is copied. With A and B in rows 0 and 1 and
    // amount 1, B goes to row 2, then A to row 1. In a full column the climb reaches yCells, where
    // GetCell adds the empty row that ends it.
    PushLettersUp(board, x, y + 1, amount);
    ChangeCellLetter(board, x, y + amount, board.grid[x][y]);
}

void CopyColumn(Board& board, int from, int to)
{
    for (int y = 0; y < board.yCells; ++y) ChangeCellLetter(board, to, y, board.grid[from][y]);
    // The flag travels with the letters; otherwise a later vertical candidate would be judged by
    // another column's flag.
    ChangePlacedVertical(board, to, board.placedVerticals[from]);
}

void EmptyColumn(Board& board, int x)
{
    for (int y = 0; y < board.yCells; ++y) ChangeCellLetter(board, x, y, 0);
}

void ShiftColumnsRight(Board& board, int x)
{
    // Runs from the right so that each column is copied before it is overwritten: with 5 columns
    // and x = 2, column 3 goes to 4, then 2 to 3, and 2 is emptied. The last column's content is
    // lost, which is why a candidate needs an empty column on the right.
    for (int c = board.xCells - 2; c >= x; --c) CopyColumn(board, c, c + 1);
    EmptyColumn(board, x);
}

void ShiftColumnsLeft(Board& board, int x)
{
    // The mirror case: columns 1 to x move one to the left, column 0 is overwritten, and the new
    // word stands between the old column x and column x + 1.
    for (int c = 1; c <= x; ++c) CopyColumn(board, c, c - 1);
    EmptyColumn(board, x);
}

void PlaceWordAt(Board& board, const std::u32string& word, const Placement& placement)
{
    const auto [x, y] = placement.cell;
    const int length = static_cast<int>(word.size());
    switch (placement.type) {
    case Placement::Type::ShiftRight: ShiftColumnsRight(board, x); break;
    case Placement::Type::ShiftLeft: ShiftColumnsLeft(board, x); break;
    case Placement::Type::Vertical: PushLettersUp(board, x, y, length); break;
    case Placement::Type::Horizontal: break;
    }
    const bool forwards = board.Next(0, 2) == 1;
    for (int i = 0; i < length; ++i) {
        const char32_t letter = forwards ? word[i] : word[length - 1 - i];
        if (placement.type == Placement::Type::Horizontal) {
            PushLettersUp(board, x + i, y, 1);
            ChangeCellLetter(board, x + i, y, letter);
        } else {
            ChangeCellLetter(board, x, y + i, letter);
        }
    }
    // EmptyColumn leaves the flag alone, so after a shift this also replaces the value left over
    // from the column that stood here.
    if (placement.type != Placement::Type::Horizontal) ChangePlacedVertical(board, x, true);
}

bool PlaceWords(Attempt& attempt, std::size_t index)
{
    // The counter is never reset within an attempt, so once the budget is spent every further call
    // fails at once and the whole recursion unwinds.
    if (++attempt.trial > BoardCreator::StepBudget) return false;
    if (index == attempt.words.size()) return true;
    auto& board = attempt.board;
    const auto& word = attempt.words[index];
    int h = 0;
    auto candidates = BoardCreator::GetPossibleStartingPlacements(board, static_cast<int>(word.size()), index == 0, h);
    const int n = static_cast<int>(candidates.size());
    for (int k = 0; k < n; ++k) {
        // Horizontal candidates stand at the end: an even word first draws
        // from that shrinking end region, an odd one from the first h places.
        int r;
        // With n = 7 and h = 3, an even word draws from places 4 to 6, then 5 to 6, then 6; h is
        // then 0 and the draw runs from k to the end.
        if (h == 0) r = board.Next(k, n);
        else if (index % 2 == 1) r = board.Next(0, h);
        else r = board.Next(n - h--, n);
        std::swap(candidates[k], candidates[r]);
        board.undos.emplace_back();
        PlaceWordAt(board, word, candidates[k]);
        if (PlaceWords(attempt, index + 1)) return true;
        // The remaining candidates were computed for the board as it was before this placement, so
        // its letters and flags must be restored before the next one is tried.
        UndoChanges(board);
    }
    return false;
}

// The letters' tight box: columns empty at the bottom go, then empty top rows.
BoardData CreateBoardData(const Board& board)
{
    BoardData data{.Rows = board.yCells, .Cols = board.xCells, .Board = {}};
    data.Board.assign(static_cast<std::size_t>(board.yCells), std::u32string(board.xCells, U'\0'));
    for (int x = 0; x < board.xCells; ++x)
        for (int y = 0; y < board.yCells; ++y) data.Board[y][x] = board.grid[x][y];
    // Runs from the right so that erasing a column does not move those still to be checked.
    // Letters are contiguous from row 0, so an empty bottom cell means an empty column.
    for (int x = data.Cols - 1; x >= 0; --x) {
        if (data.Rows > 0 && data.Board[0][x] != 0) continue;
        for (auto& row : data.Board) row.erase(static_cast<std::size_t>(x), 1);
        --data.Cols;
    }
    // With no columns left each row is an empty string, for which all_of is true, so a board
    // without words ends as 0 by 0.
    while (data.Rows > 0 &&
           std::all_of(data.Board.back().begin(), data.Board.back().end(), [](char32_t c) { return c == 0; })) {
        data.Board.pop_back();
        --data.Rows;
    }
    return data;
}

} // namespace

BoardCreator::Board::Board(int xCells, int yCells, std::uint64_t seed)
    : xCells(xCells), yCells(yCells), grid(static_cast<std::size_t>(xCells), std::u32string(yCells, U'\0')),
      placedVerticals(static_cast<std::size_t>(xCells), false), rand(seed)
{}

// The range must not be empty, so from has to be below to. The standard does not fix the
// distribution's algorithm, so a seed may give different boards with different standard libraries.
int BoardCreator::Board::Next(int from, int to) { return std::uniform_int_distribution<int>(from, to - 1)(rand); }

std::vector<Placement> BoardCreator::GetPossibleStartingPlacements(const Board& board, int len, bool isFirstWord,
                                                                   int& h)
{
    const int width = board.xCells;
    const int height = board.yCells;
    h = 0;
    // front is built in the order found and reversed at the end, since the
    // vertical and shift candidates go in at the front of the list.
    std::vector<Placement> front;
    std::vector<Placement> horizontals;
    // Counts the empty cells of each column from the top down to the current row, which is the
    // room left for pushing letters up.
    std::vector<int> free(static_cast<std::size_t>(width), 0);
    for (int y = height - 1; y >= 0; --y) {
        int emptyBottomTotal = 0;
        if (y == 0)
            for (int x = 0; x < width; ++x) emptyBottomTotal += board.Occupied(x, 0) ? 0 : 1;
        // For later words run is the distance to the nearest occupied cell on the right, counted
        // from 1, so run <= len makes a horizontal word cover a letter in its row. With len 3,
        // width 6 and row 0 filled at columns 2 and 3, the starts are 3, 2, 1 and 0. In row 0, -1
        // means no letter has been met yet.
        int run = y == 0 ? -1 : 1;
        int emptyRight = 0;
        int support = 0;
        for (int x = width - 1; x >= 0; --x) {
            const bool occupied = board.Occupied(x, y);
            if (occupied && y == 0 && height >= len) {
                // A shift needs an empty column on the side it moves towards and a letter column
                // on the other, so the word lands between two filled columns.
                if (emptyRight >= 1 && x > 0 && board.Occupied(x - 1, 0))
                    front.push_back({{x, y}, Placement::Type::ShiftRight});
                if (emptyBottomTotal - emptyRight >= 1 && x < width - 1 && board.Occupied(x + 1, 0))
                    front.push_back({{x, y}, Placement::Type::ShiftLeft});
            }
            if (!occupied) {
                ++free[x];
                if (y == 0) ++emptyRight;
            }
            const bool supported = y == 0 || board.Occupied(x, y - 1);
            // Length of the unbroken stretch from x to the right where each column has room for
            // one more letter and the cell rests on the floor or a letter.
            support = free[x] >= 1 && supported ? support + 1 : 0;
            bool considered = true;
            if (isFirstWord || occupied) run = 1;
            else if (run != -1) ++run;
            else considered = false;
            if (considered && run <= len && support >= len) {
                horizontals.push_back({{x, y}, Placement::Type::Horizontal});
                ++h;
            }
            if (!board.placedVerticals[x] && free[x] >= len && (occupied || (isFirstWord && y == 0)))
                front.push_back({{x, y}, Placement::Type::Vertical});
        }
    }
    std::reverse(front.begin(), front.end());
    front.insert(front.end(), horizontals.begin(), horizontals.end());
    return front;
}

std::optional<BoardData> BoardCreator::Create(const std::vector<std::string>& words, int preferredRows,
                                              int preferredCols, int seed)
{
    std::vector<std::u32string> letters;
    std::size_t longest = 0;
    for (const auto& word : words) {
        if (word.empty()) continue;
        letters.push_back(Engine::DecodeUtf8(word));
        longest = std::max(longest, letters.back().size());
    }
    const auto startingSeed =
        seed != 0 ? static_cast<std::uint64_t>(seed)
                  : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Board board(0, 0, startingSeed);
    preferredRows = std::max(preferredRows, 0);
    preferredCols = std::max(preferredCols, 0);
    for (int i = 0; i < MaxAttempts; ++i) {
        const int rows = preferredRows + i;
        const int cols = preferredCols + i;
        if (rows > MaxSide || cols > MaxSide) break;
        if (i > 0)
            Engine::Log::Warning(
                "[BoardCreator] Could not create valid board with rows:{0} cols:{1}... Trying again with rows:{2} "
                "cols{3}",
                rows - 1, cols - 1, rows, cols);
        // One generator serves every attempt.
        auto rand = std::move(board.rand);
        // The new board is seeded with 0 only as a placeholder; the running generator is put back,
        // so a retry continues the random sequence instead of repeating it.
        board = Board(cols, rows, 0);
        board.rand = std::move(rand);
        // A board that cannot hold the longest word either way cannot succeed.
        if (static_cast<int>(longest) > std::max(rows, cols)) continue;
        Attempt attempt{board, letters};
        if (PlaceWords(attempt, 0)) return CreateBoardData(board);
    }
    Engine::Log::Error("[BoardCreator] Failed creating a board with teh given input");
    return std::nullopt;
}

std::pair<int, int> BoardCreator::StartingSize(const std::vector<std::string>& words)
{
    int longest = 0;
    for (const auto& word : words) longest = std::max(longest, static_cast<int>(Engine::DecodeUtf8(word).size()));
    // Five-letter longest word and 10 words: max(8, 12) = 12 rows and 7 columns.
    return {std::max(longest + 3, static_cast<int>(words.size()) + 2), longest + 2};
}

void BoardCreator::CreateBoardAsync(const std::vector<std::string>& words, int preferredRows, int preferredCols,
                                    int seed, const std::function<void(std::optional<BoardData>)>& finished)
{
    auto board = Create(words, preferredRows, preferredCols, seed);
    // An empty callback is allowed; the board is then generated and dropped.
    if (finished) finished(std::move(board));
}

} // namespace Tamarind::Blocks
