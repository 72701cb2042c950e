#pragma once
// SolutionManager: turns a word's outcome into what the player sees and
// hears on the crossword board: letters flying into the cells of a new word,
// a shake for a wrong one, a flash on the cells of a word found before, the
// bonus-words button for a bonus word, new cells for a secret word. It keeps
// the gameplay statistics and, once at most one word is left, hints at the
// remaining cells once, four seconds later. For a match it reveals a word or
// a cell that came back from the other side and counts the new cells.

#include "content/crossword/Cell.h"
#include "content/crossword/SolveWordResult.h"
#include "core/component/TamSingleton.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <string>

namespace Tamarind {
class CrosswordPuzzle;
}

namespace Tamarind::Gameplay {

class BonusWordsButton;
class LetterBox;
class SelectedWordView;

class SolutionManager : public TamSingleton<SolutionManager> {
public:
    static constexpr float LastWordHintDelay = 4;
    static constexpr float LastWordHintStep = 0.05f;
    // Words this short only vanish when they miss; longer ones shake.
    static constexpr int ShortWordLetters = 2;

    // Scene settings.
    Engine::Ref<SelectedWordView> selectedWordView;
    Engine::Ref<BonusWordsButton> bonusWordsButton;

    // A new level word or secret word was revealed by a typed word.
    static inline Engine::Signal<> WordFound;

    // A new game: the last-word hint may play again; a pending one is dropped.
    void Restart();
    // Judges and records a typed word, then plays its outcome.
    SolveWordResult SolveTheWord(CrosswordPuzzle& puzzle, const std::string& word);
    // A word or a cell that came back from the match, revealed for the player
    // (isMyCommand) or the opponent; answers the number of cells that were
    // new. A word the puzzle has not placed, or a cell off the grid, is
    // ignored with a log line.
    int SolveWordInMatch(CrosswordPuzzle& puzzle, const std::string& word, bool isMyCommand);
    int SolvePositionInMatch(CrosswordPuzzle& puzzle, Cell position, bool isMyCommand);
    // The first cell of the board at position: the current broker's cells,
    // which the crossword view hands it whenever they change.
    LetterBox* GetBoxAtPosition(Cell position) const;
    void DismissSelectedWordView(CrosswordPuzzle& puzzle, const std::string& word, bool isSecret, bool success);

    bool AnimatingLast() const { return animatingLast; }

private:
    void PlayOutcome(CrosswordPuzzle& puzzle, const std::string& word, SolveWordResult result);
    void ShakeOrDismiss(const std::string& word);
    void CheckLastWord(CrosswordPuzzle& puzzle);
    Routine HintLastWord(CrosswordPuzzle* puzzle);

    bool animatingLast = false;
};

} // namespace Tamarind::Gameplay
