#pragma once
// SearchSecretWord: where a newly found bonus word may be laid into the grid
// as a secret word in single-player mode: a straight run along a row or down a
// column that crosses at least one letter of the grid, agrees with every
// letter it crosses, does not lie alongside other letters and does not overlap
// a placed word of its own direction. Rows come before columns, lower lines
// and earlier starts first, so the answer is the same until the board changes.
//
// The board lives in a later room, so it hands the search its puzzle and cell
// views through ContentHooks::CurrentBoard. With no board, or a cell without a view, the
// search fails: the failure is reported and the word stays a plain bonus word.

#include "content/crossword/CrosswordBoxViewExtensitions.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tamarind {

class CrosswordPuzzle;

struct SecretWordBoard {
    const CrosswordPuzzle* Puzzle = nullptr;
    std::vector<LetterBoxState> Boxes;
};

class SearchSecretWord {
public:
    // The run's cells in letter order, or nothing. Never throws.
    static std::optional<std::vector<Cell>> Execute(const std::string& bonusWord);
    // Throws when a cell has no view.
    static std::optional<std::vector<Cell>> SearchDimension(const std::string& bonusWord, bool isRowSearch,
                                                            const SecretWordBoard& board);
    // Off the grid, or a box with no letter that is not secret.
    static bool IsEmptyAt(Cell gridPosition, Cell puzzleDimensions, std::span<const LetterBoxState> crosswordBoxes);
    // Whether the cell after last along the line is open.
    static bool IsNextEmpty(Cell last, Cell puzzleDimensions, std::span<const LetterBoxState> crosswordBoxes,
                            bool isRowSearch);
    // Whether a level word of the run's direction has a cell in the run.
    static bool TestForOtherWordInclusion(const CrosswordPuzzle& puzzle, const std::vector<Cell>& bonusWordPositions,
                                          bool isRowSearch);
};

} // namespace Tamarind
