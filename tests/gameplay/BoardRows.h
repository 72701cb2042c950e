#pragma once
// A blocks board written as it reads on screen: rows top first, '.' for an
// empty cell. Shared by the board's tests and the tutorials' tests.

#include "core/records/BoardData.h"

#include <string>
#include <vector>

namespace GameplayTest {

inline Tamarind::Blocks::BoardData Board(std::vector<std::u32string> topFirst)
{
    Tamarind::Blocks::BoardData board;
    board.Rows = static_cast<int>(topFirst.size());
    board.Cols = topFirst.empty() ? 0 : static_cast<int>(topFirst[0].size());
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) {
        std::u32string row = *it;
        for (auto& c : row)
            if (c == U'.') c = 0;
        board.Board.push_back(row);
    }
    return board;
}

} // namespace GameplayTest
