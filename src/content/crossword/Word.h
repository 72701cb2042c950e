#pragma once
// Word: one word of a crossword level, with the grid cell of its first letter.
// A negative X or Y means the word has no place in the grid, so the direction
// then reads None whatever was given: the level format cannot say otherwise.

#include "content/crossword/Cell.h"
#include "content/crossword/Direction.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamarind {

class Word {
public:
    // value: the word in upper case, UTF-8.
    Word(std::string value, ::Tamarind::Direction direction, int x, int y)
        : Value(std::move(value)), Direction(x < 0 || y < 0 ? ::Tamarind::Direction::None : direction), X(x), Y(y)
    {}

    bool IsPlaced() const { return Direction != ::Tamarind::Direction::None; }
    // The cells of the word in letter order (none for a bonus word).
    std::vector<Cell> Cells() const;

    bool operator==(const Word&) const = default;

    std::string Value;
    ::Tamarind::Direction Direction;
    std::int32_t X;
    std::int32_t Y;
};

} // namespace Tamarind
