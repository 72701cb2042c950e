/*
 * Expands a placed word into its grid cells, one per decoded character rather than per UTF-8 byte:
 * three letters downwards from 2,1 cover 2,1, 2,2 and 2,3.
 */
#include "content/crossword/Word.h"

#include "engine/ui/RichText.h"

namespace Tamarind {

std::vector<Cell> Word::Cells() const
{
    std::vector<Cell> cells;
    if (!IsPlaced()) return cells;
    const auto length = static_cast<std::int32_t>(Engine::DecodeUtf8(Value).size());
    cells.reserve(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i)
        cells.push_back(Direction == ::Tamarind::Direction::Horizontal ? Cell{X + i, Y} : Cell{X, Y + i});
    return cells;
}

} // namespace Tamarind
