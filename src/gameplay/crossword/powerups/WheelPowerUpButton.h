#pragma once
// WheelPowerUpButton<T>: a paid power-up of the crossword board. Its badge
// follows the stock of the letter-wheel power-up it spends (the badge's own
// wallet link knows only the blocks stocks), and its price tag shows that
// power-up's price. A purchase takes a unit of stock, or the price, which is
// 0 on this board: once the stock is gone the power-up goes on for free,
// unless the gold is negative.

#include "core/economy/PowerUpType.h"
#include "core/economy/Wallet.h"
#include "core/storage/KeyListeners.h"
#include "engine/ui/Label.h"
#include "gameplay/buttons/GameplayActionButton.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamarind::Gameplay {

class GameBroker;
class LetterBox;

// The cells the power-ups may reveal: those of the broker neither found nor blank.
std::vector<LetterBox*> UnrevealedCells(const GameBroker& broker);
// The broker of the crossword game in play, or null.
GameBroker* CurrentBroker();

// Builds a paid power-up's round button with its tags under parent.
Engine::Node& WheelPowerUpNode(Engine::Node& parent, const std::string& name, const char* icon, Engine::Vec2 position,
                               Engine::Ref<AmountIndicatorView>& badge);

template <class T>
class WheelPowerUpButton : public GameplayActionButton<T> {
public:
    virtual PowerUpType Type() const = 0;

    void OnStarted() override
    {
        GameplayActionButton<T>::OnStarted();
        ShowStock(Wallet::PowerUpAmount(Type()));
        Engine::Ref<T> self = this->template Weak<T>();
        listener = Wallet::AddPowerUpAmountListener(Type(), [self](int value) {
            if (auto* button = self.Get()) button->ShowStock(value);
        });
    }
    void OnShown() override
    {
        GameplayActionButton<T>::OnShown();
        if (auto* badge = this->amounIndicatorView.Get())
            if (auto* price = badge->priceText.Get()) price->SetText(std::to_string(Wallet::PowerUpPrice(Type())));
    }
    void OnDestroyed() override
    {
        if (listener) Wallet::RemovePowerUpAmountListener(Type(), *listener);
        listener.reset();
        GameplayActionButton<T>::OnDestroyed();
    }

protected:
    // After a purchase: the badge answers the spend.
    void Spent()
    {
        if (auto* badge = this->amounIndicatorView.Get()) badge->Used();
    }

private:
    void ShowStock(int value)
    {
        if (auto* badge = this->amounIndicatorView.Get()) badge->SetAmount(value);
    }

    std::optional<ListenerId> listener;
};

} // namespace Tamarind::Gameplay
