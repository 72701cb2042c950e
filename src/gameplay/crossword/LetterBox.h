#pragma once
// LetterBox: one grid position of the crossword board. A position of the
// crossword holds a DefaultLetterBox, which shows its letter once revealed
// and plays every cell animation; any other position holds an
// EmptyLetterBox, a blank that ignores them all. Cells are created
// unrevealed by the crossword view and destroyed when the next board is made.

#include "content/crossword/Cell.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"

#include <string>

namespace Tamarind {
class CrosswordPuzzle;
}

namespace Tamarind::Gameplay {

class LetterBox : public Engine::Component {
public:
    // "x-y".
    std::string Id() const;

    CrosswordPuzzle* Puzzle() const { return puzzle; }
    void SetPuzzle(CrosswordPuzzle* value) { puzzle = value; }
    Engine::Vec2 TargetSize() const { return targetSize; }
    void SetTargetSize(Engine::Vec2 value) { targetSize = value; }
    Cell Position() const { return position; }
    void SetPosition(Cell value) { position = value; }
    const std::string& ThemeName() const { return themeName; }
    void SetThemeName(std::string value) { themeName = std::move(value); }
    // The cell's letter; a space for a blank.
    char32_t Letter() const { return letter; }
    void SetLetter(char32_t value) { letter = value; }

    // Raised once, the first time the cell is revealed.
    Engine::Signal<LetterBox&> OnPositionSolved;

    virtual bool IsEmpty() const = 0;
    virtual void SetIsEmpty(bool value) = 0;
    virtual bool IsSecret() const = 0;
    virtual void SetIsSecret(bool value) = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetIsMoving(bool value) = 0;
    virtual bool IsFound() const { return isFound; }
    virtual void SetIsFound(bool value);
    // Raises OnPositionSolved once without touching IsFound.
    void InvokePositionSolved();

    virtual void Configure(CrosswordPuzzle* puzzle, const std::string& themeName, char32_t letter, Cell position,
                           Engine::Vec2 targetSize);
    virtual void DestroySelf() = 0;
    virtual void Disappear() = 0;
    virtual void DisappearWithAnimation() = 0;
    virtual void DisappearBeforeBrillience(float delay) = 0;
    virtual void DisappearBeforeReward() = 0;
    virtual void LightOff() = 0;
    virtual void LightUp() = 0;
    virtual void OnFoundBoxAppear() = 0;
    virtual void OnFoundViaHint() = 0;
    virtual void OnFoundViaTargetedHint() = 0;
    virtual void OnFoundViaWheel(int charIdx) = 0;
    virtual void OnNotFoundBoxAppear() = 0;
    virtual void OnSecretFound(int charIdx) = 0;
    virtual void OnSolvedByRival() = 0;
    virtual void OnSecretSolvedByRival(int index) = 0;
    virtual void SetTheme(const std::string& themeName) = 0;
    virtual void Duplicate() = 0;
    virtual void AnimateWordFound() = 0;
    virtual void AnimateLast(float delay) = 0;
    virtual void OnSecretFromProgress() = 0;
    virtual void OnFoundViaMiniGame(Engine::Vec2 targetPosition, Engine::Vec2 otherPosition) = 0;

private:
    bool invokedFound = false;
    CrosswordPuzzle* puzzle = nullptr;
    Engine::Vec2 targetSize{};
    Cell position{};
    std::string themeName;
    char32_t letter = U' ';
    bool isFound = false;
};

} // namespace Tamarind::Gameplay
