#pragma once
// The power-ups of the two boards, by the numbers they are stored and sent
// under: the crossword board's letter-wheel power-ups and the campaign's
// blocks power-ups. Each has its own stock in local storage.

namespace Tamarind {

enum class PowerUpType { None = 0, Hint = 1, TargetedHint = 2, Wand = 3 };

enum class PowerUpTypeBlocks { None = 0, Hint = 1, Hint2 = 2, Shuffle = 3 };

} // namespace Tamarind
