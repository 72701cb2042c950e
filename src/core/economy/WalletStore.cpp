/*
 * Holds the rules for stored gold, power-up stocks, prices and the install grant. SetGoldAmount
 * writes whatever it is given; the limits sit in AddGold and TakeGold, which read the balance,
 * check and then write through it. Power-up types are turned into storage keys by GetPowerupKey.
 * Prices and the install grant never drop below 0.
 */
#include "core/economy/WalletStore.h"

#include "core/economy/EconomyValues.h"
#include "core/economy/GemConfig.h"
#include "core/storage/catalogue/SKe.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tamarind {

int WalletStore::GoldAmount() { return LS::Get(SKe::GoldAmount); }

void WalletStore::SetGoldAmount(int goldAmount) { LS::Set(SKe::GoldAmount, goldAmount); }

void WalletStore::AddGold(int goldAmount)
{
    // Saturates rather than wrapping a huge balance round to a debt.
    auto sum = static_cast<std::int64_t>(GoldAmount()) + std::max(0, goldAmount);
    // The sum is made in 64 bits so that it can be compared before narrowing: 2147483600 + 100 is
    // stored as 2147483647.
    SetGoldAmount(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
}

bool WalletStore::TakeGold(int goldAmount)
{
    // Subtracting a negative payment would add gold: 100 - (-30) is 130.
    if (goldAmount < 0) throw std::invalid_argument("A payment cannot be a negative amount of gold");
    int balance = GoldAmount();
    if (balance < goldAmount) return false;
    SetGoldAmount(balance - goldAmount);
    return true;
}

// Null means the type has no stock, as for None or an unknown number, so test the result before
// using it. The key is shared and not the caller's to delete.
StorageKey<std::int32_t>* WalletStore::GetPowerupKey(PowerUpType type)
{
    switch (type) {
    case PowerUpType::Hint: return &SKe::HintAmount;
    case PowerUpType::TargetedHint: return &SKe::TargetedHintAmount;
    case PowerUpType::Wand: return &SKe::WandAmount;
    default: return nullptr;
    }
}

StorageKey<std::int32_t>* WalletStore::GetPowerupKey(PowerUpTypeBlocks type)
{
    switch (type) {
    case PowerUpTypeBlocks::Hint: return &SKe::BlocksHintAmount;
    case PowerUpTypeBlocks::Hint2: return &SKe::BlocksHint2Amount;
    case PowerUpTypeBlocks::Shuffle: return &SKe::BlocksShuffleAmount;
    default: return nullptr;
    }
}

int WalletStore::TotalPowerUpAmount()
{
    using enum PowerUpTypeBlocks;
    // Counts the blocks power-ups only; the stocks of PowerUpType are left out.
    return PowerUpAmount(Hint) + PowerUpAmount(Hint2) + PowerUpAmount(Shuffle);
}

int WalletStore::PowerUpPrice(PowerUpType) { return 0; }

int WalletStore::PowerUpPrice(PowerUpTypeBlocks type)
{
    auto values = EconomyValues::Current();
    // Stays 0 for None and for unknown types.
    int price = 0;
    switch (type) {
    case PowerUpTypeBlocks::Hint: price = values.BlocksHintPrice; break;
    case PowerUpTypeBlocks::Hint2: price = values.BlocksHint2Price; break;
    case PowerUpTypeBlocks::Shuffle: price = values.BlocksShufflePrice; break;
    default: break;
    }
    // A negative remote price would pay the player for buying.
    return std::max(0, price);
}

int WalletStore::InstallGoldAmount()
{
    // If the welcome gift and the reserve together exceed the install amount, say 600 against 500,
    // the result is 0 and not -100.
    int amount = GemConfig::InstallGemAmount() - EconomyValues::Current().WelcomeGiftGoldAmount - InstallGiftReserve;
    return std::max(0, amount);
}

} // namespace Tamarind
