#pragma once
// Cell: one square of a crossword grid, x the column and y the row, both
// counted from 0. A horizontal word runs to higher x, a vertical one to
// higher y. Cells compare by value and hash, so they key maps and sets.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Tamarind {

struct Cell {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    auto operator<=>(const Cell&) const = default;
};

struct CellHash {
    std::size_t operator()(const Cell& cell) const noexcept
    {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.X)) << 32) |
                                          static_cast<std::uint32_t>(cell.Y));
    }
};

} // namespace Tamarind
