/*
 * Holds the state common to both kinds of cell and announces a solved position.
 */
#include "gameplay/crossword/LetterBox.h"

#include <fmt/format.h>

namespace Tamarind::Gameplay {

std::string LetterBox::Id() const { return fmt::format("{}-{}", position.X, position.Y); }

void LetterBox::SetIsFound(bool value)
{
    isFound = value;
    if (value) InvokePositionSolved();
}

void LetterBox::InvokePositionSolved()
{
    if (invokedFound) return;
    // Set before the signal, so a handler that marks the cell found again cannot raise it twice.
    invokedFound = true;
    OnPositionSolved.Emit(*this);
}

void LetterBox::Configure(CrosswordPuzzle* puzzleValue, const std::string& theme, char32_t letterValue, Cell at,
                          Engine::Vec2 size)
{
    targetSize = size;
    position = at;
    puzzle = puzzleValue;
    themeName = theme;
    letter = letterValue;
    // Last, so the override sees the new values.
    SetTheme(theme);
}

} // namespace Tamarind::Gameplay
