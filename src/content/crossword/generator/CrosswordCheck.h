#pragma once
// CrosswordCheck: whether a level is sound for the crossword board: a grid of
// at least one placed word, all on the grid, crossing letters agreeing, every
// word connected to the others, every run of two or more letters being one
// placed word, every word spelled from the seed letters (no letter more often
// than the wheel holds it) and in the language's level alphabet, no word twice.
// The content build runs it on every level it writes.

#include "content/crossword/Level.h"

#include <string>
#include <vector>

namespace Tamarind {

struct CrosswordCheck {
    // What is wrong, one line each; empty for a sound level.
    static std::vector<std::string> Problems(const Level& level);
};

} // namespace Tamarind
