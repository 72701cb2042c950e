/*
 * Keeps the bonus gold both in memory and in local storage, and pays it out through a record that
 * can be replayed. BonusWordFound grows the amount up to the cap; Collect works out the whole
 * payment first, stores it as a marker and hands it to Apply. After an interruption,
 * RecoverCollection rebuilds the same record from the marker and runs Apply again. Load has to
 * come before the first word is added, because the memory amount starts at 0 and would overwrite
 * the stored one.
 */
#include "core/economy/BonusCache.h"

#include "core/economy/GemConfig.h"
#include "core/economy/WalletStore.h"
#include "core/errors/DescriptiveError.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>

namespace Tamarind {

namespace {
// Stored in place of a cap until the first raise. CacheBoxMaxGold translates it at each read, so
// an unraised cap follows the profile in force.
constexpr std::int32_t CapNeverRaised = -1;

// The field order is the one RecoverCollection reads back: balance 500, credit 20 and next cap 20
// give "500;20;20".
std::string MarkerText(int goldBefore, int credit, int capAfter)
{
    return std::to_string(goldBefore) + ";" + std::to_string(credit) + ";" + std::to_string(capAfter);
}
} // namespace

// An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The clamp precedes the
// cast because converting a value outside int's range is undefined.
int BonusCache::RoundHalfToEven(float value)
{
    double d = value;
    double below = std::floor(d);
    double rest = d - below;
    double rounded = rest < 0.5 ? below : rest > 0.5 ? below + 1 : (std::fmod(below, 2.0) == 0 ? below : below + 1);
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(rounded, Low, High));
}

int BonusCache::CacheBoxMaxGold()
{
    int stored = LS::Get(SKe::CacheBoxMaxGold);
    return stored == CapNeverRaised ? GemConfig::CacheBoxStartMax() : stored;
}

bool BonusCache::Load()
{
    // Recovery comes first because Apply stores 0 as the amount; reading earlier would bring gold
    // already paid back into memory.
    bool recovered = RecoverCollection();
    goldAmount = LS::Get(SKe::PiggBankGoldAmount);
    return recovered;
}

bool BonusCache::BonusWordFound(bool isSecret)
{
    float before = goldAmount;
    int reward = isSecret ? GemConfig::CacheBoxSecretWordReward() : GemConfig::CacheBoxBonusWordReward();
    auto cap = static_cast<float>(CacheBoxMaxGold());
    goldAmount = std::min(cap, goldAmount + static_cast<float>(reward));
    LS::Set(SKe::PiggBankGoldAmount, goldAmount);
    // True only on the crossing. With a cap of 10, the word that moves 9 to 10 reports it, and the
    // next word, finding 10 already, does not.
    return goldAmount >= cap && before < cap;
}

void BonusCache::IncreaseCacheBoxMaxGold()
{
    goldAmount = 0;
    LS::Set(SKe::CacheBoxMaxGold,
            std::min(CacheBoxMaxGold() + GemConfig::CacheBoxIncrement(), GemConfig::CacheBoxMaxGold()));
}

void BonusCache::ToFull()
{
    LS::Set(SKe::PiggBankGoldAmount, static_cast<float>(CacheBoxMaxGold()));
    goldAmount = LS::Get(SKe::PiggBankGoldAmount);
}

int BonusCache::Collect(int multiplier)
{
    int amount = FinalGoldAmount();
    // IsFull compares the unrounded amount, so 9.6 under a cap of 10 is refused although it rounds
    // to 10.
    if (amount == 0 || !IsFull() || multiplier < 1) return 0;
    int cap = CacheBoxMaxGold();
    // The raw stored value, possibly CapNeverRaised, so that Apply sees no difference when the cap
    // is not to move.
    int capAfter = LS::Get(SKe::CacheBoxMaxGold);
    if (amount >= cap) capAfter = std::min(cap + GemConfig::CacheBoxIncrement(), GemConfig::CacheBoxMaxGold());
    // Multiplied in 64 bits and then limited, so a large amount cannot overflow the int credit.
    auto credit = static_cast<std::int64_t>(amount) * multiplier;
    Collection collection{WalletStore::GoldAmount(),
                          static_cast<int>(std::min<std::int64_t>(credit, std::numeric_limits<std::int32_t>::max())),
                          capAfter};
    LS::Set(CollectionMarkerKey, MarkerText(collection.goldBefore, collection.credit, collection.capAfter));
    Apply(collection);
    goldAmount = 0;
    return collection.credit;
}

// Every write is safe to repeat, so a quit during Apply is finished by the
// next start's recovery: the balance moves only while it still reads the
// balance before.
void BonusCache::Apply(const Collection& collection)
{
    // With 500 before and a credit of 20, a replay that finds 520 skips the payment, and one that
    // finds 500 makes it.
    if (WalletStore::GoldAmount() == collection.goldBefore) WalletStore::AddGold(collection.credit);
    if (LS::Get(SKe::CacheBoxMaxGold) != collection.capAfter) LS::Set(SKe::CacheBoxMaxGold, collection.capAfter);
    LS::Set(SKe::PiggBankGoldAmount, 0.0f);
    auto& store = LocalStorageManager::Store();
    store.DeleteKey(CollectionMarkerKey);
    store.Save();
}

bool BonusCache::RecoverCollection()
{
    auto& store = LocalStorageManager::Store();
    if (!store.HasKey(CollectionMarkerKey)) return false;
    auto text = store.GetString(CollectionMarkerKey);
    std::istringstream in(text);
    Collection collection;
    char first = 0;
    char second = 0;
    // Only blanks may follow the last number, so "500;20;20x" counts as unreadable.
    if (in >> collection.goldBefore >> first >> collection.credit >> second >> collection.capAfter && first == ';' &&
        second == ';' && (in >> std::ws).eof()) {
        Apply(collection);
        return true;
    }
    // Unreadable: the cache is kept as stored rather than guessing a credit.
    DescriptiveError::Log("Unreadable collection marker \"" + text + "\"", "[BonusCacheService] Load");
    // Removed so that the next start does not meet and log the same marker again.
    store.DeleteKey(CollectionMarkerKey);
    store.Save();
    return false;
}

} // namespace Tamarind
