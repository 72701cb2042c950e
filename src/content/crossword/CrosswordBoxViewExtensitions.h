#pragma once
// The crossword board's cell views as the secret-word search reads them, and
// the lookup of the view at a grid cell.

#include "content/crossword/Cell.h"

#include <span>
#include <stdexcept>

namespace Tamarind {

// One letter box of the board: its cell, whether it holds no letter, and
// whether it holds a secret-word letter.
struct LetterBoxState {
    Cell Position;
    bool IsEmpty = true;
    bool IsSecret = false;
};

struct CrosswordBoxViewExtensitions {
    // The first box at the cell; throws std::out_of_range when there is none.
    static const LetterBoxState& GetCrosswordBoxAt(std::span<const LetterBoxState> crosswordBoxes, Cell gridPosition)
    {
        for (const auto& box : crosswordBoxes)
            if (box.Position == gridPosition) return box;
        throw std::out_of_range("no crossword box at the cell");
    }
};

} // namespace Tamarind
