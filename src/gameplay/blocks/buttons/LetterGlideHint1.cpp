/*
 * Handles a press as check, act, pay: a failed CanPay has already opened the free-gold offer, and
 * a missing service or unrevealed letter ends the press before Pay.
 */
#include "gameplay/blocks/buttons/LetterGlideHint1.h"

#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"

namespace Tamarind::Blocks {

void LetterGlideHint1::SetEnabled(bool enabled) { GameplayActionButton::SetEnabled(enabled); }

void LetterGlideHint1::Act()
{
    if (!WordBlocksButtonsManager::CanPay(PowerUpTypeBlocks::Hint)) return;
    auto* service = WordBlocksGameService::Find();
    if (!service || !service->ShowLetterHint()) return;
    WordBlocksButtonsManager::Pay(PowerUpTypeBlocks::Hint, amounIndicatorView.Get());
}

} // namespace Tamarind::Blocks
