#pragma once
// WalletStore: the rules of the player's gold and power-up stocks, as plain
// code over local storage. Nothing is kept in memory: every read goes to the
// store and every write is saved before it returns, and a write of a stock
// calls that key's listeners, which is how badges hear of a change.
//
// One balance and one set of stocks serve every language. The Wallet
// component adds the gold counter on screen and the offer that follows a
// payment short of gold.

#include "core/economy/PowerUpType.h"
#include "core/storage/KeyListeners.h"
#include "core/storage/StorageKey.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Tamarind {

class WalletStore {
public:
    // The install grant leaves room for the welcome gift and this much more,
    // which the first levels hand out.
    static constexpr int InstallGiftReserve = 150;

    enum class Purchase {
        FromStock,    // one unit of stock used; the balance untouched
        Paid,         // the price taken from the balance
        TooLittleGold // nothing stored
    };

    static int GoldAmount();
    // Stored as given: a restore may set any value.
    static void SetGoldAmount(int goldAmount);
    // A negative amount adds nothing.
    static void AddGold(int goldAmount);
    // False, storing nothing, when the balance is short; throws
    // std::invalid_argument for a negative amount.
    static bool TakeGold(int goldAmount);

    // The key of a power-up's stock; none for None and unknown numbers.
    static StorageKey<std::int32_t>* GetPowerupKey(PowerUpType type);
    static StorageKey<std::int32_t>* GetPowerupKey(PowerUpTypeBlocks type);

    // Without a key: amounts read 0, writes and listeners do nothing.
    template <class Type>
    static int PowerUpAmount(Type type);
    // Never below 0.
    template <class Type>
    static void AddPowerUpAmount(Type type, int amount);
    // Stored as given.
    template <class Type>
    static void SetPowerUpAmount(Type type, int amount);
    template <class Type>
    static std::optional<ListenerId> AddPowerUpAmountListener(Type type, std::function<void(int)> callback);
    template <class Type>
    static void RemovePowerUpAmountListener(Type type, ListenerId id);

    // The blocks stocks only: the letter-wheel power-ups cost nothing.
    static int TotalPowerUpAmount();

    // The letter-wheel power-ups are free; blocks prices follow the remote
    // configuration at every call, never below 0.
    static int PowerUpPrice(PowerUpType type);
    static int PowerUpPrice(PowerUpTypeBlocks type);
    template <class Type>
    static bool CanAffordPowerUp(Type type);
    // Uses stock first, else pays the price.
    template <class Type>
    static Purchase BuyPowerUp(Type type);

    // The gold a new installation starts with: the profile's install amount
    // less the welcome gift and the reserve; 0 when that is negative.
    static int InstallGoldAmount();
};

} // namespace Tamarind

#include "core/economy/WalletStore.inl"
