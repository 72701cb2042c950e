/*
 * Draws the random choices of two power-ups without touching the board: callers pass in cells or
 * places and get back indexes or positions. Both functions draw again when a result breaks their
 * rule, WandPick a limited number of times, Arrangement until it succeeds.
 */
#include "gameplay/crossword/powerups/PowerUpDraws.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/common/Common.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tamarind::Gameplay::PowerUpDraws {

namespace {
bool Same(Engine::Vec2 a, Engine::Vec2 b)
{
    // The limit is a squared distance, so no root is needed: 1e-10 means places less than 0.00001
    // apart count as one.
    auto d = a - b;
    return d.x * d.x + d.y * d.y < SamePlace;
}
} // namespace

std::vector<std::size_t> WandPick(const CrosswordPuzzle* puzzle, const std::vector<Cell>& cells)
{
    std::vector<std::size_t> picked;
    for (int draw = 1; draw <= WandDraws; ++draw) {
        // Each cell a fresh random key, in key order.
        std::vector<std::pair<int, std::size_t>> keyed;
        for (std::size_t i = 0; i < cells.size(); ++i)
            keyed.emplace_back(Common::Random().Next(std::numeric_limits<int>::max()), i);
        // Sorting by random key shuffles the indexes, so the first five form a random pick with no
        // cell twice. With five cells or fewer each draw picks them all, and a new draw changes
        // only their order.
        std::sort(keyed.begin(), keyed.end()); // by key, then by place
        picked.clear();
        std::vector<Cell> positions;
        for (std::size_t i = 0; i < keyed.size() && i < WandCells; ++i) {
            picked.push_back(keyed[i].second);
            positions.push_back(cells[keyed[i].second]);
        }
        // Without a puzzle there is nothing to test against, so the first draw stands.
        if (!puzzle || !puzzle->ContainsWordSolution(positions)) break;
    }
    return picked;
}

std::vector<Engine::Vec2> Arrangement(const std::vector<Engine::Vec2>& places)
{
    if (places.size() < 2) return {};
    // Choosing place by place can run into a dead end. With A, B and C, if A takes B and B takes
    // A, only C is left for C, and the whole draw starts over. Two or more distinct places always
    // have a valid arrangement, so a later try can succeed.
    while (true) {
        std::vector<Engine::Vec2> free = places, assigned;
        for (auto& own : places) {
            std::vector<std::size_t> options;
            for (std::size_t i = 0; i < free.size(); ++i)
                if (!Same(free[i], own)) options.push_back(i);
            if (options.empty()) break; // only its own place is left: start again
            auto pick = options[static_cast<std::size_t>(Common::Random().Next(static_cast<int>(options.size())))];
            assigned.push_back(free[pick]);
            free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        if (assigned.size() == places.size()) return assigned;
    }
}

} // namespace Tamarind::Gameplay::PowerUpDraws
