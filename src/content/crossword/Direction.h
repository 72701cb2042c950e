#pragma once
// Direction of a crossword word. None marks a bonus word: a word of the
// level's letters that has no place in the grid.

#include <cstdint>

namespace Tamarind {

enum class Direction : std::uint8_t { Horizontal = 0, Vertical = 1, None = 2 };

} // namespace Tamarind
