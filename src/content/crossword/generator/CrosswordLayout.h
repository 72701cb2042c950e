#pragma once
// CrosswordLayout: lays words into a small connected crossword grid. The first
// word goes in first; each further word must cross letters already placed, in
// agreement, and may not touch other letters side by side or end to end, so
// every run of two or more letters in the grid is exactly one placed word.
// Several tries in different orders keep the grid with the most words, then
// the smallest, then the best crossed.
//
// Plain code with a generator of the caller's: the same words and seed give
// the same grid, and two layouts on two threads share nothing.

#include "content/crossword/Direction.h"

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace Tamarind {

struct PlacedWord {
    std::u32string Letters;
    Direction Direction = Direction::Horizontal;
    int X = 0;
    int Y = 0;
};

struct CrosswordLayout {
    int Width = 0;
    int Height = 0;
    std::vector<PlacedWord> Words;

    struct Limits {
        int MaxWidth = 10;
        int MaxHeight = 10;
        int MaxWords = 6;
        int Tries = 24;
    };

    // Places words[0] and as many of the rest as fit, up to MaxWords, in a grid
    // of at most MaxWidth x MaxHeight cells (the first word must fit alone).
    static CrosswordLayout Arrange(std::span<const std::u32string> words, const Limits& limits,
                                   std::mt19937_64& random);
};

} // namespace Tamarind
