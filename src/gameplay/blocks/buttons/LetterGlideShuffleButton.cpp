#include "gameplay/blocks/buttons/LetterGlideShuffleButton.h"

#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"

namespace Tamarind::Blocks {

void LetterGlideShuffleButton::SetEnabled(bool enabled) { GameplayActionButton::SetEnabled(enabled); }

void LetterGlideShuffleButton::Act()
{
    if (!WordBlocksButtonsManager::CanPay(PowerUpTypeBlocks::Shuffle)) return;
    auto* service = WordBlocksGameService::Find();
    // The service keeps the board when it cannot make a new one; only a
    // board that changed is paid for.
    if (!service || !service->ShuffleBoard()) return;
    WordBlocksButtonsManager::Pay(PowerUpTypeBlocks::Shuffle, amounIndicatorView.Get());
}

} // namespace Tamarind::Blocks
