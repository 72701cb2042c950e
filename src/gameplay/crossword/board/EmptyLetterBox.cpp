/*
 * A minimal LetterBox for a position without a letter: Create makes a plain node with no graphics,
 * and Configure marks it empty before the base class stores the rest.
 */
#include "gameplay/crossword/board/EmptyLetterBox.h"

#include "engine/Node.h"

namespace Tamarind::Gameplay {

EmptyLetterBox& EmptyLetterBox::Create(Engine::Node& parent)
{
    auto& node = parent.AddChild("EmptyLetterBox");
    node.Rect().Place({0.5f, 0.5f}, {100, 100});
    return node.AddComponent<EmptyLetterBox>();
}

void EmptyLetterBox::Configure(CrosswordPuzzle* puzzle, const std::string& themeName, char32_t letter, Cell position,
                               Engine::Vec2 targetSize)
{
    // Set ahead of the base call, so IsEmpty() is already true for whatever runs inside it.
    isEmpty = true;
    LetterBox::Configure(puzzle, themeName, letter, position, targetSize);
}

void EmptyLetterBox::DestroySelf() { GetNode().Destroy(); }

} // namespace Tamarind::Gameplay
