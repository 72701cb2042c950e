#pragma once
// What a word typed on the crossword board turned out to be.

#include <cstdint>

namespace Tamarind {

enum class SolveWordResult : std::uint8_t {
    Added = 0,              // a placed word not solved before; its cells are solved now
    NotExist = 1,           // neither a placed word nor a bonus word of the level
    Duplicate = 2,          // a placed word whose cells were all solved already
    Bonusword = 3,          // a new bonus word with no place as a secret word
    BonuswordDuplicate = 4, // a bonus word found before
    SecretWord = 5,         // a new bonus word, laid into the grid as a secret word
    SecretWordDuplicate = 6 // a secret word found before
};

} // namespace Tamarind
