#pragma once
// CrosswordGenerator: one crossword level from a set of seed letters: a small
// connected grid of words that the letters spell (the most common first), the
// other words of the dictionary that they spell becoming bonus words. The seed
// letters are shuffled so that the wheel does not show a word as it stands.
//
// Plain code: the caller's generator makes a run repeat, and nothing is kept
// between calls, so levels can be made on several threads at once.

#include "content/crossword/Level.h"
#include "content/crossword/generator/CrosswordLayout.h"
#include "content/crossword/generator/CrosswordWordPool.h"

#include <optional>
#include <random>
#include <span>

namespace Tamarind {

struct CrosswordGenerator {
    struct Options {
        int MinWords = 2;
        int MaxWords = 6;
        int MaxWidth = 10;
        int MaxHeight = 10;
        // Grid words are taken from this many of the most common words the seed letters spell.
        int Candidates = 16;
    };

    // gridWords: the words the grid may use, most common first; dictionary:
    // every word the game accepts (bonus words come from both). Nothing when
    // fewer than MinWords fit in a grid.
    static std::optional<Level> Generate(std::span<const std::uint8_t> seedCodes, const CrosswordWordPool& gridWords,
                                         const CrosswordWordPool& dictionary, const Options& options,
                                         std::mt19937_64& random);
};

} // namespace Tamarind
