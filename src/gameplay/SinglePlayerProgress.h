#pragma once
// SinglePlayerProgress: the stored progress of the current single-player
// level and the step to the next one.
//
// Raising the level always wipes the finished level's progress — the blocks
// board's save and the crossword board's solved cells, secret letters and
// bonus words — so a save never outlives its level, and a level set by hand
// starts fresh. The crossword texts are "x,y" cells joined by ";", one
// "word;x;y;letter|" entry per secret letter, and bonus words joined by "|";
// they are read back only in single-player mode, and a damaged cell list
// reads as no cells. Everything lives in local storage, per language.

#include "content/crossword/Cell.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind {

class CrosswordPuzzle;

class SinglePlayerProgress {
public:
    using SecretLetters = std::map<std::string, std::map<Cell, char32_t>>;

    static void LevelCompleted();
    static void SetLevel(int level);
    static void ResetLevelProgress();
    // Single-player mode only.
    static void SaveLevelProgress(const CrosswordPuzzle& puzzle);

    static std::vector<Cell> FoundPositions();
    static SecretLetters FoundSecretPositions();
    static std::vector<std::string> FoundBonusWords();

    // Tells GameplayHooks::BrillianceAdded; nothing calls it yet.
    static void AddBrilliance(int amount);

    // The text forms.
    static std::string WriteCells(std::vector<Cell> cells);
    static std::vector<Cell> ReadCells(std::string_view text);
    static std::string WriteSecretLetters(const CrosswordPuzzle& puzzle);
    static SecretLetters ReadSecretLetters(std::string_view text);
};

} // namespace Tamarind
