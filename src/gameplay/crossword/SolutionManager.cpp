/*
 * Turns the puzzle's verdict on a word into what the player sees and hears. SolveTheWord asks the
 * puzzle, and PlayOutcome then updates cells, label, bonus jar, statistics and sound before
 * checking whether the last word is near. The match methods skip the verdict: they apply reveals
 * already decided for either player and return the points gained. Boxes are found by position
 * through the current broker, and the puzzle is updated even where no box is found.
 */
#include "gameplay/crossword/SolutionManager.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "content/crossword/SearchSecretWord.h"
#include "core/audio/AudioService.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LSh.h"
#include "engine/Log.h"
#include "engine/ui/RichText.h"
#include "gameplay/buttons/BonusWordsButton.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/LetterBoxManager.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "online/analytics/GameplayStats.h"

#include <algorithm>
#include <cwctype>

namespace Tamarind::Gameplay {

using namespace Engine;
using Services::GameplayStats;

namespace {
void Play(Audio id)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id);
}

// A letter a cell can show: not a space, not any other white space.
bool IsRealLetter(char32_t c) { return c != 0 && !std::iswspace(static_cast<wint_t>(c)); }

// Valid coordinates run from 0 to one below each dimension: on a 10 x 8 grid, 9-7 is inside and
// 10-0 is not.
bool OnGrid(const CrosswordPuzzle& puzzle, Cell cell)
{
    return cell.X >= 0 && cell.Y >= 0 && cell.X < puzzle.Dimensions.X && cell.Y < puzzle.Dimensions.Y;
}
} // namespace

// Clears the latch so a new board can get its own last-word hint, and stops a hint still waiting
// on the previous puzzle.
void SolutionManager::Restart()
{
    animatingLast = false;
    StopAllRoutines();
}

// Scans the current broker's boxes in order. Null when there is no broker or no box stands at the
// position, so callers test the result.
LetterBox* SolutionManager::GetBoxAtPosition(Cell position) const
{
    auto* broker = Bootstrap::CurrentBroker;
    if (!broker) return nullptr;
    for (auto* box : broker->LetterBoxViews())
        if (box && box->Position() == position) return box;
    return nullptr;
}

SolveWordResult SolutionManager::SolveTheWord(CrosswordPuzzle& puzzle, const std::string& word)
{
    const auto result = puzzle.Solve(word);
    PlayOutcome(puzzle, word, result);
    return result;
}

void SolutionManager::ShakeOrDismiss(const std::string& word)
{
    auto* label = selectedWordView.Get();
    if (!label) return;
    // Counts characters, not bytes. A word of up to ShortWordLetters letters disappears without a
    // shake.
    if (static_cast<int>(DecodeUtf8(word).size()) > ShortWordLetters) label->WordNotFound(true);
    else label->Dismiss();
}

void SolutionManager::PlayOutcome(CrosswordPuzzle& puzzle, const std::string& word, SolveWordResult result)
{
    auto* label = selectedWordView.Get();
    auto* jar = bonusWordsButton.Get();
    switch (result) {
    case SolveWordResult::Added: {
        // Null when the puzzle has no placement for the word; the label, statistics and sound
        // below still run.
        if (const auto* cells = puzzle.GetPositionsForWord(word)) {
            for (std::size_t i = 0; i < cells->size(); ++i) {
                // The index is the letter's place in the word, which the box receives along with
                // the reveal. The cell is marked solved whether or not a box was found.
                if (auto* box = GetBoxAtPosition((*cells)[i])) box->OnFoundViaWheel(static_cast<int>(i));
                puzzle.SolvePosition((*cells)[i]);
            }
        }
        if (label) label->WordFound();
        WordFound();
        GameplayStats::WordFound(word, false);
        Play(Audio::Positive0);
        break;
    }
    case SolveWordResult::NotExist:
        ShakeOrDismiss(word);
        GameplayStats::WordNotExists(word);
        Play(Audio::Error2);
        break;
    case SolveWordResult::Duplicate:
        if (const auto* cells = puzzle.GetPositionsForWord(word))
            for (const auto& cell : *cells)
                if (auto* box = GetBoxAtPosition(cell)) box->Duplicate();
        if (label) label->WordNotFound(true);
        GameplayStats::WordDuplicate();
        Play(Audio::Error4);
        break;
    case SolveWordResult::Bonusword:
        // The jar copies the label's word for its flight, so it goes first,
        // while the label still shows the word.
        if (jar) jar->BonusWordFound(false);
        ShakeOrDismiss(word);
        GameplayStats::IncreaseStat("bonus_count");
        Play(Audio::Positive2);
        break;
    case SolveWordResult::BonuswordDuplicate:
        ShakeOrDismiss(word);
        if (jar) jar->Duplicate();
        GameplayStats::WordDuplicate();
        Play(Audio::Error4);
        break;
    case SolveWordResult::SecretWord: {
        const auto letters = DecodeUtf8(word);
        if (const auto run = SearchSecretWord::Execute(word)) {
            auto* cells = LetterBoxManager::Find();
            // Stops at the shorter of the two lists, so every cell used has a letter and every
            // letter a cell.
            for (std::size_t i = 0; i < run->size() && i < letters.size(); ++i) {
                // The manager reveals the cell and marks the puzzle; without it the puzzle alone
                // is marked. The two calls take the letter and the position in opposite order.
                if (cells) cells->SolveSecretLetter(puzzle, word, letters[i], (*run)[i], static_cast<int>(i));
                else puzzle.SolveSecretLetter(word, (*run)[i], letters[i]);
            }
        }
        if (jar) jar->BonusWordFound(true);
        if (label) label->SecretWordFound();
        WordFound();
        GameplayStats::WordFound(word, true);
        Play(Audio::Positive4);
        break;
    }
    case SolveWordResult::SecretWordDuplicate: {
        const auto cells = puzzle.GetPositionsForSecretWord(word);
        if (!cells || cells->empty()) {
            if (label) label->WordNotFound(true);
            // With no cells to point at, this leaves before the statistics, the sound and the
            // last-word check.
            return;
        }
        for (const auto& cell : *cells)
            if (auto* box = GetBoxAtPosition(cell)) box->Duplicate();
        if (label) label->WordNotFound(true);
        GameplayStats::WordDuplicate();
        Play(Audio::Error4);
        break;
    }
    }
    // Comes after the outcome, so the count of unsolved words already includes the word just
    // played.
    CheckLastWord(puzzle);
}

void SolutionManager::DismissSelectedWordView(CrosswordPuzzle&, const std::string&, bool, bool success)
{
    auto* label = selectedWordView.Get();
    if (!label) return;
    if (success) label->WordFound();
    else label->WordNotFound(true);
}

// Reveals a whole word for either player and returns how many of its cells were still open. A
// five-letter word crossing two solved cells scores 3. The label reacts only to the player's own
// word.
int SolutionManager::SolveWordInMatch(CrosswordPuzzle& puzzle, const std::string& word, bool isMyCommand)
{
    const auto* cells = puzzle.GetPositionsForWord(word);
    if (!cells) {
        Log::Warning("[SolutionManager] The match revealed '{}', which the puzzle has not placed; ignored.", word);
        return 0;
    }
    int points = 0;
    int i = 0;
    for (const auto& cell : *cells) {
        // Read before SolvePosition, which would make every cell look already solved and the
        // points always 0.
        const bool wasSolved = puzzle.SolvedPositions.contains(cell);
        if (!IsRealLetter(puzzle.GetLetterAtPosition(cell))) continue;
        if (auto* box = GetBoxAtPosition(cell)) {
            if (isMyCommand) box->OnFoundViaWheel(i);
            else box->OnSolvedByRival();
        }
        puzzle.SolvePosition(cell);
        // Skipped cells do not advance the index, so it counts revealed letters rather than
        // positions in the list.
        ++i;
        if (!wasSolved) ++points;
    }
    if (isMyCommand)
        if (auto* label = selectedWordView.Get()) label->WordFound();
    return points;
}

int SolutionManager::SolvePositionInMatch(CrosswordPuzzle& puzzle, Cell position, bool isMyCommand)
{
    // The bounds are tested before the letter lookup, so a position off the grid never reaches it.
    if (!OnGrid(puzzle, position)) {
        Log::Warning("[SolutionManager] The match revealed cell {}-{}, outside the {} x {} grid; ignored.", position.X,
                     position.Y, puzzle.Dimensions.X, puzzle.Dimensions.Y);
        return 0;
    }
    const bool wasSolved = puzzle.SolvedPositions.contains(position);
    if (!IsRealLetter(puzzle.GetLetterAtPosition(position))) return 0;
    if (auto* box = GetBoxAtPosition(position)) {
        if (isMyCommand) box->OnFoundViaHint();
        else box->OnSolvedByRival();
    }
    puzzle.SolvePosition(position);
    // A cell that was already solved still plays its reveal above but earns nothing.
    return wasSolved ? 0 : 1;
}

void SolutionManager::CheckLastWord(CrosswordPuzzle& puzzle)
{
    // Passes when one word or none is left. The latch makes it happen once per Restart, since
    // every later outcome would otherwise start the hint again. On level 1 the latch is set but no
    // routine starts.
    if (puzzle.UnsolvedWordCount() > 1 || animatingLast) return;
    animatingLast = true;
    // The first level teaches the board; its last word is never hinted.
    if (LSh::CurrentLevel() > 1) StartRoutine(HintLastWord(&puzzle));
}

// The plain puzzle pointer is kept across the delay, so the puzzle must stay alive until the
// routine resumes or Restart has stopped it.
Routine SolutionManager::HintLastWord(CrosswordPuzzle* puzzle)
{
    co_await Seconds{LastWordHintDelay};
    // Checked after the wait because the player may have solved the last word in the meantime.
    if (Bootstrap::IsLevelFinished || puzzle->IsPuzzleCompleted()) co_return;
    std::vector<Cell> cells;
    for (const auto& word : puzzle->UnsolvedWords())
        if (const auto* positions = puzzle->GetPositionsForWord(word))
            for (const auto& cell : *positions)
                if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    // Ordered by X and then by Y, so the wave runs along a word in either direction: 2-5, 3-5, 4-5
    // for one row, 2-5, 2-6, 2-7 for one column.
    std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (auto* box = GetBoxAtPosition(cells[k])) box->AnimateLast(static_cast<float>(k) * LastWordHintStep);
}

} // namespace Tamarind::Gameplay
