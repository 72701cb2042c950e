/*
 * Answers questions about a crossword's progress and applies solved words to it. Lookup maps each
 * word to its cells in level order, and progress is kept per cell in SolvedPositions, so a word
 * counts as solved once all its cells are, even if crossing words filled them. The queries derive
 * their answers from these two on each call and cache nothing. Solve and SolveCrossword add solved
 * cells, while bonus and secret words have their own records, which SolveSecretLetter links back
 * to the grid where a secret cell is also a grid cell.
 */
#include "content/crossword/CrosswordPuzzle.h"

#include "content/crossword/SearchSecretWord.h"
#include "core/common/Common.h"
#include "core/common/EnumerableExtensions.h"

#include "engine/ui/RichText.h"

#include <algorithm>

namespace Tamarind {

// Replacing the cells in place keeps the word's position, and with it the level order that
// NextUnsolvedWord follows.
void WordCells::Set(const std::string& word, std::vector<Cell> cells)
{
    for (auto& entry : entries) {
        if (entry.first == word) {
            entry.second = std::move(cells);
            return;
        }
    }
    entries.emplace_back(word, std::move(cells));
}

// The pointer leads into the stored entries, so use it before the next Set, which may replace or
// move them.
const std::vector<Cell>* WordCells::Find(const std::string& word) const
{
    for (const auto& entry : entries)
        if (entry.first == word) return &entry.second;
    return nullptr;
}

// A cell shared by crossing words is listed once, where it is first met: two three-letter words
// that cross give 5 cells, not 6.
std::vector<Cell> CrosswordPuzzle::GetAllPositions() const
{
    std::vector<Cell> cells;
    CellSet seen;
    for (const auto& [word, wordCells] : Lookup.Entries())
        for (const auto& cell : wordCells)
            if (seen.insert(cell).second) cells.push_back(cell);
    return cells;
}

CrosswordPuzzle::CellSet CrosswordPuzzle::GetAllPositionsAsSet() const
{
    const auto cells = GetAllPositions();
    return CellSet(cells.begin(), cells.end());
}

int CrosswordPuzzle::PositionCount() const { return static_cast<int>(GetAllPositions().size()); }

std::vector<std::string> CrosswordPuzzle::AllWords() const
{
    std::vector<std::string> words;
    for (const auto& entry : Lookup.Entries()) words.push_back(entry.first);
    return words;
}

std::vector<std::string> CrosswordPuzzle::GetWordFromPosition(Cell cell) const
{
    std::vector<std::string> words;
    for (const auto& [word, cells] : Lookup.Entries())
        if (std::find(cells.begin(), cells.end(), cell) != cells.end()) words.push_back(word);
    return words;
}

// Grid letters take precedence over solved secret letters; a space means that neither has the
// cell.
char32_t CrosswordPuzzle::GetLetterAtPosition(Cell cell) const
{
    if (const auto found = PositionToLetter.find(cell); found != PositionToLetter.end()) return found->second;
    if (const auto found = SolvedSecretLetters.find(cell); found != SolvedSecretLetters.end()) return found->second;
    return U' ';
}

std::vector<Cell> CrosswordPuzzle::GetLetterPositions(char32_t letter) const
{
    std::vector<Cell> cells;
    // Each cell in Lookup must have a letter in PositionToLetter, or at() throws
    // std::out_of_range. GetUnsolvedWheelLetters relies on the same rule.
    for (const auto& cell : GetAllPositions())
        if (PositionToLetter.at(cell) == letter) cells.push_back(cell);
    return cells;
}

// An empty list counts as solved, so a puzzle without words is reported as completed. The overload
// for a word returns false when the word is not in Lookup.
bool CrosswordPuzzle::IsSolved(const std::vector<Cell>& cells) const
{
    return std::all_of(cells.begin(), cells.end(), [&](const Cell& cell) { return SolvedPositions.contains(cell); });
}

bool CrosswordPuzzle::IsSolved(const std::string& word) const
{
    const auto* cells = Lookup.Find(word);
    return cells && IsSolved(*cells);
}

bool CrosswordPuzzle::IsPuzzleCompleted() const { return IsSolved(GetAllPositions()); }

std::vector<Cell> CrosswordPuzzle::UnsolvedPositions() const
{
    std::vector<Cell> cells;
    for (const auto& cell : GetAllPositions())
        if (!SolvedPositions.contains(cell)) cells.push_back(cell);
    return cells;
}

std::set<std::string> CrosswordPuzzle::SolvedWords() const
{
    std::set<std::string> words;
    for (const auto& [word, cells] : Lookup.Entries())
        if (IsSolved(cells)) words.insert(word);
    return words;
}

std::vector<std::string> CrosswordPuzzle::UnsolvedWords() const
{
    std::vector<std::string> words;
    for (const auto& [word, cells] : Lookup.Entries())
        if (!IsSolved(cells)) words.push_back(word);
    return words;
}

std::set<char32_t> CrosswordPuzzle::GetUnsolvedWheelLetters() const
{
    std::set<char32_t> letters;
    for (const auto& cell : UnsolvedPositions()) letters.insert(PositionToLetter.at(cell));
    return letters;
}

// The given cells may include extra ones and come in any order; it is enough that they cover every
// cell of one word.
bool CrosswordPuzzle::ContainsWordSolution(const std::vector<Cell>& cells) const
{
    const CellSet given(cells.begin(), cells.end());
    return std::any_of(Lookup.Entries().begin(), Lookup.Entries().end(), [&](const auto& entry) {
        return std::all_of(entry.second.begin(), entry.second.end(),
                           [&](const Cell& cell) { return given.contains(cell); });
    });
}

std::optional<std::vector<Cell>> CrosswordPuzzle::GetPositionsForSecretWord(const std::string& word) const
{
    const auto found = SolvedSecretWords.find(word);
    if (found == SolvedSecretWords.end()) return std::nullopt;
    std::vector<Cell> cells;
    // Cells come in the order their letters were first stored, which for a word entered through
    // Solve is the order of its letters.
    for (const auto& [cell, letter] : found->second) cells.push_back(cell);
    return cells;
}

std::optional<std::string> CrosswordPuzzle::NextUnsolvedWord() const
{
    for (const auto& [word, cells] : Lookup.Entries())
        if (!IsSolved(cells)) return word;
    return std::nullopt;
}

std::optional<std::string> CrosswordPuzzle::NextUnsolvedWordRandom() const
{
    std::vector<std::pair<double, std::size_t>> keyed;
    // Each word gets a random key, solved or not, so the number of draws depends only on the word
    // count. The first unsolved word in key order wins, which gives all unsolved words the same
    // chance.
    for (std::size_t i = 0; i < Lookup.Entries().size(); ++i) keyed.emplace_back(Common::Random().NextDouble(), i);
    std::sort(keyed.begin(), keyed.end()); // equal keys keep level order by their index
    for (const auto& [key, index] : keyed) {
        const auto& entry = Lookup.Entries()[index];
        if (!IsSolved(entry.second)) return entry.first;
    }
    return std::nullopt;
}

namespace {
int UnsolvedCount(const CrosswordPuzzle& puzzle, const std::vector<Cell>& cells)
{
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [&](const Cell& c) { return !puzzle.SolvedPositions.contains(c); }));
}
} // namespace

std::optional<std::string> CrosswordPuzzle::NextUnsolvedWordRandomWeighted() const
{
    std::vector<Extensions::WeightedValue<std::string>> words;
    for (const auto& [word, cells] : Lookup.Entries()) {
        const int unsolved = UnsolvedCount(*this, cells);
        if (unsolved == 0) continue;
        // Words closer to completion weigh more: 1 missing cell gives closeness 5 and weight 100,
        // 2 give 64, 3 give 36, 4 give 16, and 5 or more give 4.
        const int closeness = 6 - std::min(5, unsolved);
        words.push_back({word, static_cast<float>(4 * closeness * closeness)});
    }
    if (words.empty()) return std::nullopt;
    return Extensions::RandomElementByWeight(words);
}

int CrosswordPuzzle::MinPossiblePoints() const
{
    int fewest = 0;
    for (const auto& [word, cells] : Lookup.Entries()) {
        const int unsolved = UnsolvedCount(*this, cells);
        // Here 0 stands for "none found yet", which works because solved words are left out.
        // Missing counts of 3, 0 and 2 give 2; a finished puzzle gives 0.
        if (unsolved > 0 && (fewest == 0 || unsolved < fewest)) fewest = unsolved;
    }
    return fewest;
}

bool CrosswordPuzzle::IsBonusWord(const std::string& word) const
{
    return std::find(BonusWords.begin(), BonusWords.end(), word) != BonusWords.end();
}

bool CrosswordPuzzle::IsFoundBonusWord(const std::string& word) const
{
    return std::find(SolvedBonusWords.begin(), SolvedBonusWords.end(), word) != SolvedBonusWords.end();
}

SolveWordResult CrosswordPuzzle::Solve(const std::string& word)
{
    if (const auto* cells = Lookup.Find(word)) {
        // Also reached for a word that was never entered itself but whose cells were all filled by
        // others.
        if (IsSolved(*cells)) return SolveWordResult::Duplicate;
        SolvedPositions.insert(cells->begin(), cells->end());
        return SolveWordResult::Added;
    }
    if (SolvedSecretWords.contains(word)) return SolveWordResult::SecretWordDuplicate;
    if (!IsBonusWord(word)) return SolveWordResult::NotExist;
    if (IsFoundBonusWord(word)) return SolveWordResult::BonuswordDuplicate;
    // Recorded before the secret-word search, so a secret word is also kept as a found bonus word.
    SolvedBonusWords.push_back(word);
    const auto run = SearchSecretWord::Execute(word);
    if (!run) return SolveWordResult::Bonusword;
    // Decoded to code points so that index i means the same letter in the word and in the run of
    // cells; bytes would drift apart after a non-ASCII letter. The loop stops at the shorter of
    // the two.
    const auto letters = Engine::DecodeUtf8(word);
    for (std::size_t i = 0; i < run->size() && i < letters.size(); ++i) SolveSecretLetter(word, (*run)[i], letters[i]);
    return SolveWordResult::SecretWord;
}

// Predicts a result without changing the puzzle, so the secret-word search runs but its cells are
// not stored.
SolveWordResult CrosswordPuzzle::GetPossibleSolution(const std::string& word) const
{
    if (const auto* cells = Lookup.Find(word))
        return IsSolved(*cells) ? SolveWordResult::Duplicate : SolveWordResult::Added;
    if (!IsBonusWord(word)) return SolveWordResult::NotExist;
    if (SolvedSecretWords.contains(word)) return SolveWordResult::SecretWordDuplicate;
    if (IsFoundBonusWord(word)) return SolveWordResult::BonuswordDuplicate;
    return SearchSecretWord::Execute(word) ? SolveWordResult::SecretWord : SolveWordResult::Bonusword;
}

// Marks the cells without checking them against any word, and returns Added even if they were all
// solved before.
SolveWordResult CrosswordPuzzle::SolveCrossword(const std::vector<Cell>& cells)
{
    SolvedPositions.insert(cells.begin(), cells.end());
    return SolveWordResult::Added;
}

void CrosswordPuzzle::SolveSecretLetter(const std::string& word, Cell cell, char32_t letter)
{
    // The lookup creates the word's entry, so a single letter is enough for SolvedSecretWords to
    // contain it. Setting the same cell again replaces its letter instead of adding a second pair.
    auto& entry = SolvedSecretWords[word];
    const auto found = std::find_if(entry.begin(), entry.end(), [&](const auto& pair) { return pair.first == cell; });
    if (found != entry.end()) found->second = letter;
    else entry.emplace_back(cell, letter);
    SolvedSecretPositions.insert(cell);
    SolvedSecretLetters[cell] = letter;
    // A secret cell that is also a grid cell counts as solved there, so a secret word can help
    // complete crossword words. Other cells stay out of SolvedPositions.
    if (PositionToLetter.contains(cell)) SolvedPositions.insert(cell);
}

} // namespace Tamarind
