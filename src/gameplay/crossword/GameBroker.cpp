/*
 * Implements what the game modes share: the information bag, power-up purchases through the
 * wallet, access to the puzzle and the letters picked on the wheel. The bag is created on the
 * first write, so reads and waits also work before it exists.
 */
#include "gameplay/crossword/GameBroker.h"

#include "core/economy/Wallet.h"
#include "engine/ui/RichText.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "gameplay/crossword/WheelLetterView.h"

#include <algorithm>

namespace Tamarind::Gameplay {

void GameBroker::ResetInformation() { informationBag = std::make_unique<std::map<std::string, std::any>>(); }

void GameBroker::ClearInformation(const std::string& key)
{
    if (!informationBag) ResetInformation();
    (*informationBag)[key] = std::any{};
}

// A cleared key is still in the map but holds an empty value, so it counts as absent.
bool GameBroker::HasInformation(const std::string& key) const
{
    if (!informationBag) return false;
    auto found = informationBag->find(key);
    return found != informationBag->end() && found->second.has_value();
}

WaitCondition GameBroker::WaitForInformation(const std::string& key, float timeOutInSeconds) const
{
    // The bag is replaced by ResetInformation, so the wait asks the broker
    // each frame rather than holding on to one bag.
    Engine::Ref<GameBroker> self = const_cast<GameBroker*>(this)->Weak<GameBroker>();
    // The weak reference lets the broker go away during a wait: the condition then reads false
    // instead of touching it.
    return WaitOrDeadline([self, key] { return self && self->HasInformation(key); }, timeOutInSeconds);
}

// Without a wallet nothing can be bought, and the answer is false.
bool GameBroker::CouldBuy(PowerUpType type)
{
    auto* wallet = Wallet::Instance();
    return wallet && wallet->BuyPowerUp(type);
}

int GameBroker::PowerUpAmount(PowerUpType type) const { return Wallet::PowerUpAmount(type); }

// The pointer is borrowed from the level information; ask again after SetLevelInformation instead
// of keeping it.
CrosswordPuzzle* GameBroker::Puzzle()
{
    auto& puzzle = levelInformation.Puzzle();
    return puzzle ? &*puzzle : nullptr;
}

// No list clears the selection and leaves the label alone, while an empty list sets the label to
// an empty word.
void GameBroker::UpdateSelectedLetters(std::optional<std::vector<WheelLetterView*>> letters)
{
    if (!letters) {
        selectedLetters.clear();
        return;
    }
    // By selection place; equal places keep their order in the list.
    std::vector<std::pair<int, std::size_t>> order;
    // Pairs sort by place, then by list index. Letters A, B, C with places 2, 0, 1 give (2,0),
    // (0,1), (1,2) and spell BCA.
    for (std::size_t i = 0; i < letters->size(); ++i) order.emplace_back((*letters)[i]->SelectionIndex(), i);
    std::sort(order.begin(), order.end());
    std::u32string word;
    for (auto [place, i] : order) word += (*letters)[i]->Letter();
    // The list is moved away here, so the word has to be built first.
    selectedLetters = std::move(*letters);
    if (auto* label = SelectedWordView::Find()) label->SetWord(Engine::EncodeUtf8(word));
}

} // namespace Tamarind::Gameplay
