/*
 * Marks a tile between a price check and the payment, so a refused check, a missing service or a
 * failed ShowTileHint returns early with stock and gold untouched.
 */
#include "gameplay/blocks/buttons/LetterGlideHint2.h"

#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/buttons/WordBlocksButtonsManager.h"

namespace Tamarind::Blocks {

void LetterGlideHint2::SetEnabled(bool enabled) { GameplayActionButton::SetEnabled(enabled); }

void LetterGlideHint2::Act()
{
    if (!WordBlocksButtonsManager::CanPay(PowerUpTypeBlocks::Hint2)) return;
    auto* service = WordBlocksGameService::Find();
    if (!service || !service->ShowTileHint()) return;
    WordBlocksButtonsManager::Pay(PowerUpTypeBlocks::Hint2, amounIndicatorView.Get());
}

} // namespace Tamarind::Blocks
