/*
 * Places the hint button beside the wheel and, on a press, reveals one cell picked at random
 * through LetterBoxManager. Act checks the board and the purchase first, then reveals, and only
 * then reports the use, plays the sound and counts the statistic.
 */
#include "gameplay/crossword/powerups/Hint.h"

#include "core/audio/AudioService.h"
#include "core/common/Common.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "gameplay/crossword/CrosswordLayout.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBoxManager.h"
#include "online/analytics/GameplayStats.h"

namespace Tamarind::Gameplay {

Hint& Hint::Create(Engine::Node& parent)
{
    // WheelPowerUpNode fills this reference before the button component exists, so it is handed
    // over below.
    Engine::Ref<AmountIndicatorView> badge;
    auto& node = WheelPowerUpNode(parent, "hintButton", Theme::HintIcon,
                                  {-CrosswordLayout::SideButtonX, CrosswordLayout::LowerButtonY}, badge);
    auto& button = node.AddComponent<Hint>();
    button.amounIndicatorView = badge;
    // On from the start: this board never switches its power-ups off.
    button.isEnabled = true;
    return button;
}

void Hint::Act()
{
    auto* broker = CurrentBroker();
    // CouldBuy stands last on purpose: without a broker, or on a completed board, the purchase
    // question is not even asked.
    if (!broker || broker->CheckCompleted() || !broker->CouldBuy(PowerUpType::Hint)) return;
    auto cells = UnrevealedCells(*broker);
    if (!cells.empty())
        if (auto* manager = LetterBoxManager::Instance())
            manager->Hint(*cells[static_cast<std::size_t>(Common::Random().Next(static_cast<int>(cells.size())))]);
    Spent();
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::MagicChimes10);
    Services::GameplayStats::IncreaseStat(StatName);
}

} // namespace Tamarind::Gameplay
