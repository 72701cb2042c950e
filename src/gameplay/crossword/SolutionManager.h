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
#include "engine/Signal.h"

#include <string>

namespace Tamarind {
class CrosswordPuzzle;
}

namespace Tamarind::Gameplay {

class LetterBox;

class SolutionManager : public TamSingleton<SolutionManager> {
public:
    static constexpr float LastWordHintDelay = 4;

    // A new level word or secret word was revealed by a typed word.
    static inline Engine::Signal<> WordFound;

    void Restart();
    SolveWordResult SolveTheWord(CrosswordPuzzle& puzzle, const std::string& word);
    int SolveWordInMatch(CrosswordPuzzle& puzzle, const std::string& word, bool isMyCommand);
    int SolvePositionInMatch(CrosswordPuzzle& puzzle, Cell position, bool isMyCommand);
    LetterBox* GetBoxAtPosition(Cell position) const;
    void DismissSelectedWordView(CrosswordPuzzle& puzzle, const std::string& word, bool isSecret, bool success);

private:
    bool animatingLast = false;
};

} // namespace Tamarind::Gameplay
