#pragma once
// SelectableWord: a remaining level word that can be read on the blocks board
// in one straight run, where it starts and which way it reads. The start
// cell is the run's bottom (vertical) or left (horizontal) end, so a
// reversed word starts at its last letter.

#include <string>

namespace Tamarind::Blocks {

// A cell of the blocks board; row 0 is the bottom row.
struct GridPosition {
    int row = 0;
    int col = 0;
    bool operator==(const GridPosition&) const = default;
};

struct SelectableWord {
    std::string word;
    int startRow = 0;
    int startCol = 0;
    // Runs up the column; else along the row to the right.
    bool isVertical = false;
    // The letters lie in reverse order from the start cell.
    bool isReversed = false;

    // The cell of letter i of a word of length letters.
    GridPosition CellOf(int i, int length) const
    {
        const int offset = isReversed ? length - 1 - i : i;
        return isVertical ? GridPosition{startRow + offset, startCol} : GridPosition{startRow, startCol + offset};
    }
    std::string ToString() const;

    bool operator==(const SelectableWord&) const = default;
};

} // namespace Tamarind::Blocks
