#pragma once
// LetterBoxManager: the reveals that do not come from a typed word (restored
// progress, hints, secret letters, the opponent), each paired with the
// matching change of the puzzle.

#include "content/crossword/Cell.h"
#include "core/component/TamSingleton.h"
#include "engine/Ref.h"

#include <string>

namespace Tamarind {
class CrosswordPuzzle;
}

namespace Tamarind::Gameplay {

class GameBroker;
class LetterBox;

class LetterBoxManager : public TamSingleton<LetterBoxManager> {
public:
    void SolvedFromProgress(LetterBox& cell);
    void Created(LetterBox& cell);
    void Hint(LetterBox& cell);
    void TargetedHint(LetterBox& cell);
    void SolveSecretLetter(CrosswordPuzzle& puzzle, const std::string& word, char32_t c, Cell position, int charIdx);
    void SecretFromProgress(CrosswordPuzzle& puzzle, const std::string& word, char32_t c, Cell position);
    void SolvedByOther(LetterBox& cell);
    void SolveSecretLetterByRival(CrosswordPuzzle& puzzle, const std::string& word, char32_t c, Cell position,
                                  int index);
    void SetPuzzle(CrosswordPuzzle* value, GameBroker* gameBroker);
    CrosswordPuzzle* Puzzle() const { return puzzle; }

private:
    // The puzzle's side of a hint: the cell solved, the progress stored
    // (single-player only) and the end of the game checked.
    void SolveAndSave(LetterBox& cell);

    CrosswordPuzzle* puzzle = nullptr;
    Engine::Ref<GameBroker> gameBroker;
};

} // namespace Tamarind::Gameplay
