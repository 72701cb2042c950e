#pragma once
// CrosswordPuzzle: one crossword level in play: the grid derived from a Level
// and the player's progress on it. It answers the board's questions (which
// cells a word covers, which letter a cell holds, what is solved, which word
// to hint next) and judges a typed word. Progress only grows.
//
// CrosswordPuzzleRepository fills the grid members; words compare exactly, in
// upper case as the level holds them. Main thread only.

#include "content/crossword/Cell.h"
#include "content/crossword/Level.h"
#include "content/crossword/SolveWordResult.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Tamarind {

// Each placed word and its cells in letter order, in level order; a word met
// again keeps its first place and takes the later cells.
class WordCells {
public:
    void Set(const std::string& word, std::vector<Cell> cells);
    const std::vector<Cell>* Find(const std::string& word) const;
    const std::vector<std::pair<std::string, std::vector<Cell>>>& Entries() const { return entries; }

private:
    std::vector<std::pair<std::string, std::vector<Cell>>> entries;
};

class CrosswordPuzzle {
public:
    using CellSet = std::unordered_set<Cell, CellHash>;

    // Grid queries.
    std::vector<Cell> GetAllPositions() const;
    CellSet GetAllPositionsAsSet() const;
    int PositionCount() const;
    std::vector<std::string> AllWords() const;
    const std::vector<Cell>* GetPositionsForWord(const std::string& word) const { return Lookup.Find(word); }
    std::vector<std::string> GetWordFromPosition(Cell cell) const;
    // The crossword letter, else the secret-word letter, else a space.
    char32_t GetLetterAtPosition(Cell cell) const;
    std::vector<Cell> GetLetterPositions(char32_t letter) const;
    const std::vector<std::string>& AllBonusWords() const { return BonusWords; }
    bool HasBonusWords() const { return !BonusWords.empty(); }
    int NumberOfBonusWords() const { return static_cast<int>(BonusWords.size()); }

    // Progress queries.
    bool IsSolved(const std::vector<Cell>& cells) const;
    bool IsSolved(const std::string& word) const;
    bool IsPuzzleCompleted() const;
    int SolvedPositionCount() const { return static_cast<int>(SolvedPositions.size()); }
    bool HasSolvedLetters() const { return !SolvedPositions.empty(); }
    std::vector<Cell> UnsolvedPositions() const;
    std::set<std::string> SolvedWords() const;
    std::vector<std::string> UnsolvedWords() const;
    int UnsolvedWordCount() const { return static_cast<int>(UnsolvedWords().size()); }
    int NumberOfSolvedBonusWords() const { return static_cast<int>(SolvedBonusWords.size()); }
    std::set<char32_t> GetUnsolvedWheelLetters() const;
    bool ContainsWordSolution(const std::vector<Cell>& cells) const;
    std::optional<std::vector<Cell>> GetPositionsForSecretWord(const std::string& word) const;

    // Pickers; nothing when every placed word is solved.
    std::optional<std::string> NextUnsolvedWord() const;
    std::optional<std::string> NextUnsolvedWordRandom() const;
    // Words near completion are drawn more often: weight 4 * (6 - min(5, u))^2
    // for u unsolved cells.
    std::optional<std::string> NextUnsolvedWordRandomWeighted() const;
    // The fewest unsolved cells among unsolved placed words; 0 when all are solved.
    int MinPossiblePoints() const;

    // Changes.
    SolveWordResult Solve(const std::string& word);
    // Solve's outcome without any change.
    SolveWordResult GetPossibleSolution(const std::string& word) const;
    SolveWordResult SolveCrossword(const std::vector<Cell>& cells);
    void SolvePosition(Cell cell) { SolvedPositions.insert(cell); }
    void SolveSecretLetter(const std::string& word, Cell cell, char32_t letter);

    Cell Dimensions;
    std::u32string Letters;
    WordCells Lookup;
    std::unordered_map<Cell, char32_t, CellHash> PositionToLetter;
    std::vector<std::string> BonusWords;
    std::vector<std::string> SolvedBonusWords;
    CellSet SolvedPositions;
    CellSet SolvedSecretPositions;
    std::unordered_map<Cell, char32_t, CellHash> SolvedSecretLetters;
    // Each found secret word: its cells in the order they were filled, and their letters.
    std::map<std::string, std::vector<std::pair<Cell, char32_t>>> SolvedSecretWords;
    std::string LevelHash;
    std::unordered_map<Cell, int, CellHash> ExtraScores;
    std::optional<::Tamarind::Level> Level;

private:
    bool IsBonusWord(const std::string& word) const;
    bool IsFoundBonusWord(const std::string& word) const;
};

} // namespace Tamarind
