/*
 * Holds the parts of the wheel power-ups that don't depend on the button's type: the choice of
 * cells, the current game and the round button with its badge.
 */
#include "gameplay/crossword/powerups/WheelPowerUpButton.h"

#include "core/state/Bootstrap.h"
#include "gameplay/buttons/ActionButtonLook.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBox.h"

namespace Tamarind::Gameplay {

std::vector<LetterBox*> UnrevealedCells(const GameBroker& broker)
{
    std::vector<LetterBox*> cells;
    // Keeps the broker's order; the result is empty when nothing is left to reveal.
    for (auto* cell : broker.LetterBoxViews())
        if (cell && !cell->IsFound() && !cell->IsEmpty()) cells.push_back(cell);
    return cells;
}

GameBroker* CurrentBroker() { return Bootstrap::CurrentBroker; }

Engine::Node& WheelPowerUpNode(Engine::Node& parent, const std::string& name, const char* icon, Engine::Vec2 position,
                               Engine::Ref<AmountIndicatorView>& badge)
{
    using CrosswordLayout::SideButtonSize;
    auto& node = ActionButtonLook::RoundButton(parent, name, icon, SideButtonSize);
    node.Rect().Place({0.5f, 0}, {SideButtonSize, SideButtonSize}, position);
    // No blocks power-up is named here: the amount shown comes from the button's own stock
    // listener, through the badge handed back.
    badge = ActionButtonLook::PowerUpTags(node, PowerUpTypeBlocks::None).Weak<AmountIndicatorView>();
    return node;
}

} // namespace Tamarind::Gameplay
