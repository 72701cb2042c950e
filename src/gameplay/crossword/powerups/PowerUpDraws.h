#pragma once
// The random draws of the crossword power-ups, as plain rules: which cells
// the wand reveals and where the shuffle moves each wheel letter.

#include "content/crossword/Cell.h"
#include "engine/Math.h"

#include <cstddef>
#include <vector>

namespace Tamarind {
class CrosswordPuzzle;
}

namespace Tamarind::Gameplay::PowerUpDraws {

inline constexpr std::size_t WandCells = 5;
inline constexpr int WandDraws = 3;
// Two places closer than this (squared) are the same place.
inline constexpr float SamePlace = 1e-10f;

// Indexes into cells of the wand's pick: up to five in a random order, drawn
// again while they cover every cell of some word of the puzzle, three draws
// at most (the third is taken whatever it covers).
std::vector<std::size_t> WandPick(const CrosswordPuzzle* puzzle, const std::vector<Cell>& cells);

// For each of places, another of them, all different: a random arrangement
// in which no place maps to itself; empty when there is none (fewer than two
// places).
std::vector<Engine::Vec2> Arrangement(const std::vector<Engine::Vec2>& places);

} // namespace Tamarind::Gameplay::PowerUpDraws
