#pragma once
// BoardCreator: builds the board of a word-blocks level, a rectangle of letter
// cells stacked from the bottom like blocks under gravity, in which every
// given word can be spelled by one straight line.
//
// Words go in one after another, across or up a column, each written forwards
// or backwards at random; a word laid into letters pushes them up, and a
// vertical word can be slid in between two columns by moving a block of
// columns aside. The search backtracks over an undo log with a budget of
// placement steps; when the budget runs out it starts again on a board one row
// and one column larger. Invariants of every board it builds: the letters of a
// column are contiguous from row 0 up, the columns holding letters are
// contiguous, and a column holds at most one vertical word.
//
// Plain computation on the calling thread. Every call keeps its own step
// counter and generator, so a worker and the main thread may generate at the
// same time. A seed other than 0 repeats a board; 0 seeds from the clock.

#include "core/records/BoardData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Tamarind::Blocks {

class BoardCreator {
public:
    // Placement steps one attempt may take before it gives up.
    static constexpr int StepBudget = 1000;
    static constexpr int MaxAttempts = 1000;
    // No board grows past this many rows or columns: a phone shows about a
    // dozen, and the bound keeps a damaged level from costing unbounded time
    // and memory. A word longer than this is refused at once.
    static constexpr int MaxSide = 64;

    // A board holding every word (UTF-8; empty ones are skipped), or none
    // when no attempt succeeds. Logs a warning before each larger attempt and
    // an error when it gives up.
    static std::optional<BoardData> Create(const std::vector<std::string>& words, int preferredRows, int preferredCols,
                                           int seed);
    // Runs Create at once on this thread and hands its result (also none) to
    // finished before returning.
    // The size a level's board is first tried at, rows then columns: room for
    // the longest word across with a column to spare either side, and for
    // every word stacked up a column with rows to spare.
    static std::pair<int, int> StartingSize(const std::vector<std::string>& words);
    // A board of a level's words at its starting size (growing as Create does).
    static std::optional<BoardData> CreateForLevel(const std::vector<std::string>& words, int seed)
    {
        auto [rows, cols] = StartingSize(words);
        return Create(words, rows, cols, seed);
    }
    static void CreateBoardAsync(const std::vector<std::string>& words, int preferredRows, int preferredCols, int seed,
                                 const std::function<void(std::optional<BoardData>)>& finished);
    static void CreateBoardAsync(const std::vector<std::string>& words, int preferredRows, int preferredCols,
                                 const std::function<void(std::optional<BoardData>)>& finished)
    {
        CreateBoardAsync(words, preferredRows, preferredCols, 0, finished);
    }

    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };

    struct Placement {
        enum class Type { Horizontal = 0, Vertical = 1, ShiftLeft = 2, ShiftRight = 3 };
        // The leftmost cell of a horizontal word, else the bottom cell.
        Cell cell;
        Type type = Type::Horizontal;
        bool operator==(const Placement&) const = default;
    };

    struct Undo {
        enum class Type { Cell = 0, PlacedVertical = 1 };
        Type UndoType = Type::Cell;
        // A cell and the letter it had, or a column and its vertical flag.
        Cell cell;
        char32_t letter = 0;
        int index = 0;
        bool value = false;
    };

    // The board under construction: grid[x][y], y 0 at the bottom.
    class Board {
    public:
        Board(int xCells, int yCells, std::uint64_t seed);

        int xCells = 0;
        int yCells = 0;
        std::vector<std::u32string> grid;
        std::vector<bool> placedVerticals;
        // A stack of frames; a frame holds the first change of each cell or
        // flag since it was pushed.
        std::vector<std::vector<Undo>> undos;
        std::mt19937_64 rand;

        char32_t Letter(int x, int y) const { return grid[x][y]; }
        bool Occupied(int x, int y) const { return grid[x][y] != 0; }
        // A uniform draw from [from, to).
        int Next(int from, int to);
    };

    // The candidate positions of a word of wordLength letters: vertical and
    // shift candidates first, then the horizontal ones (their number in
    // horizontalCount). Exposed for tests of the placement rules.
    static std::vector<Placement> GetPossibleStartingPlacements(const Board& board, int wordLength, bool isFirstWord,
                                                                int& horizontalCount);
};

} // namespace Tamarind::Blocks
