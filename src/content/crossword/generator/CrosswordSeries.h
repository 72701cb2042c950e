#pragma once
// CrosswordSeries: the built-in crossword road of a language: levels that grow
// gently with the level number (more seed letters, more words in the grid),
// the easiest of each size first, judged by how common their words are, and
// no two levels with the same seed letters.

#include "content/crossword/generator/CrosswordGenerator.h"

#include <cstdint>
#include <vector>

namespace Tamarind {

struct CrosswordSeries {
    // From FirstLevel on, until the next stage: levels of Seeds letters with
    // MinWords to MaxWords words in the grid.
    struct Stage {
        int FirstLevel;
        int Seeds;
        int MinWords;
        int MaxWords;
    };
    static const std::vector<Stage>& Road();

    // Up to count levels; fewer when the words run out. The same words and
    // seed give the same levels.
    static std::vector<Level> Build(const CrosswordWordPool& common, const CrosswordWordPool& dictionary, int count,
                                    std::uint64_t seed);
};

} // namespace Tamarind
