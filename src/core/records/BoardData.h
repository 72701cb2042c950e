#pragma once
// BoardData: a blocks board as the game stores and shows it. Board[row][col],
// row 0 at the bottom; the letter 0 marks an empty cell. A generated board is
// the tight box of its letters: no empty column, no empty top row.

#include <string>
#include <vector>

namespace Tamarind::Blocks {

struct BoardData {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::u32string> Board;

    bool operator==(const BoardData&) const = default;
};

} // namespace Tamarind::Blocks
