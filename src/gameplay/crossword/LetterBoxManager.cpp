/*
 * Pairs each reveal on the board with the matching change of the puzzle. Ordinary cells go through
 * the puzzle and broker given to SetPuzzle, while the secret-letter methods take their puzzle as
 * an argument and look the cell up through the crossword view. Of these paths the two hints alone
 * save progress and ask the broker whether the level is complete; the others leave both to their
 * callers.
 */
#include "gameplay/crossword/LetterBoxManager.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "engine/Log.h"
#include "gameplay/SinglePlayerProgress.h"
#include "gameplay/crossword/CrosswordView.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBox.h"

namespace Tamarind::Gameplay {

namespace {
// Null when there is no view or the view yields no cell. Callers then skip the animation but still
// mark the letter in the puzzle.
LetterBox* SecretCell(char32_t c, Cell position)
{
    auto* view = CrosswordView::Find();
    if (!view) {
        Engine::Log::Error("[LetterBoxManager] No crossword view for a secret letter.");
        return nullptr;
    }
    return view->ToSecret(c, position);
}
} // namespace

void LetterBoxManager::SetPuzzle(CrosswordPuzzle* value, GameBroker* broker)
{
    // The puzzle is held as a plain pointer, so it must outlive its use here or be replaced by
    // another SetPuzzle call. The broker is held weakly, and a null one clears the reference.
    puzzle = value;
    gameBroker = broker ? broker->Weak<GameBroker>() : Engine::Ref<GameBroker>{};
}

void LetterBoxManager::SolvedFromProgress(LetterBox& cell)
{
    cell.OnFoundBoxAppear();
    if (puzzle) puzzle->SolvePosition(cell.Position());
}

void LetterBoxManager::Created(LetterBox& cell) { cell.OnNotFoundBoxAppear(); }

void LetterBoxManager::Hint(LetterBox& cell)
{
    cell.OnFoundViaHint();
    SolveAndSave(cell);
}

void LetterBoxManager::TargetedHint(LetterBox& cell)
{
    cell.OnFoundViaTargetedHint();
    SolveAndSave(cell);
}

void LetterBoxManager::SolveAndSave(LetterBox& cell)
{
    if (!puzzle) return;
    // The cell is solved first because both the save and the completion check read the puzzle's
    // state.
    puzzle->SolvePosition(cell.Position());
    SinglePlayerProgress::SaveLevelProgress(*puzzle);
    if (auto* broker = gameBroker.Get()) broker->CheckCompleted();
}

void LetterBoxManager::SolveSecretLetter(CrosswordPuzzle& target, const std::string& word, char32_t c, Cell position,
                                         int charIdx)
{
    if (auto* cell = SecretCell(c, position)) cell->OnSecretFound(charIdx);
    target.SolveSecretLetter(word, position, c);
}

void LetterBoxManager::SecretFromProgress(CrosswordPuzzle& target, const std::string& word, char32_t c, Cell position)
{
    if (auto* cell = SecretCell(c, position)) cell->OnSecretFromProgress();
    target.SolveSecretLetter(word, position, c);
}

void LetterBoxManager::SolvedByOther(LetterBox& cell)
{
    cell.OnSolvedByRival();
    if (puzzle) puzzle->SolvePosition(cell.Position());
}

void LetterBoxManager::SolveSecretLetterByRival(CrosswordPuzzle& target, const std::string& word, char32_t c,
                                                Cell position, int index)
{
    if (auto* cell = SecretCell(c, position)) cell->OnSecretSolvedByRival(index);
    target.SolveSecretLetter(word, position, c);
}

} // namespace Tamarind::Gameplay
