/*
 * Copies a puzzle's found words into the shared static set that the invalid-word popup lists, and
 * names the report types.
 */
#include "gameplay/crossword/reports/ReportData.h"

namespace Tamarind::Gameplay {

std::string_view ReportTypeName(ReportType type)
{
    return type == ReportType::InvalidWord ? "InvalidWord" : "WordMissing";
}

void ReportData::TakeSolvedWords(const CrosswordPuzzle& puzzle)
{
    // The assignment drops the words of an earlier call; a word in both lists is kept once.
    SolvedWords = {puzzle.SolvedBonusWords.begin(), puzzle.SolvedBonusWords.end()};
    const auto words = puzzle.SolvedWords();
    SolvedWords.insert(words.begin(), words.end());
}

} // namespace Tamarind::Gameplay
