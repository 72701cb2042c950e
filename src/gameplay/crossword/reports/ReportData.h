#pragma once
// ReportData: what the word-report popups work on, set by the bonus-words
// popup as it opens them: the level in play and the words found on it.

#include "content/crossword/CrosswordPuzzle.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Gameplay {

enum class ReportType { WordMissing = 0, InvalidWord = 1 };

// "WordMissing" or "InvalidWord", as the record carries it.
std::string_view ReportTypeName(ReportType type);

struct ReportData {
    // The level's found words and found bonus words.
    static inline std::set<std::string> SolvedWords;
    static inline ReportType ReportType = ReportType::WordMissing;
    static inline bool LevelEnd = false;
    static inline std::vector<std::string> Words;
    static inline std::optional<CrosswordPuzzle> Puzzle;

    // SolvedWords from the puzzle: its found bonus words and solved words.
    static void TakeSolvedWords(const CrosswordPuzzle& puzzle);
};

} // namespace Tamarind::Gameplay
