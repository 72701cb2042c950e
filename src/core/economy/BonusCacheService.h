#pragma once
// BonusCacheService: the bonus-word gold cache in the scene, for the boards'
// bonus buttons and the bonus-words popup.
//
// It loads the stored cache at start (finishing a collection that a quit
// interrupted) and, in single-player play, opens the bonus-words popup on the
// word that fills the cache. The rules themselves are BonusCache's.

#include "core/component/TamSingleton.h"
#include "core/economy/BonusCache.h"

namespace Tamarind {

class BonusCacheService : public TamSingleton<BonusCacheService> {
public:
    static inline const std::string FullCachePopup = "BonusWordsPopupView";

    void OnStarted() override;

    int CacheBoxMaxGold() const { return BonusCache::CacheBoxMaxGold(); }
    bool IsFull() const { return cache.IsFull(); }
    int FinalGoldAmount() const { return cache.FinalGoldAmount(); }
    float GoldAmount() const { return cache.GoldAmount(); }

    void BonusWordFound(bool isSecret);
    void IncreaseCacheBoxMaxGold() { cache.IncreaseCacheBoxMaxGold(); }
    void ToFull() { cache.ToFull(); }
    // Pays a full cache into the wallet in one step (see BonusCache); the
    // payer plays the counter's animation itself (Wallet::LevelCompleteAnimation),
    // the balance being stored already. Returns the gold paid, or 0.
    int Collect(int multiplier) { return cache.Collect(multiplier); }

private:
    BonusCache cache;
};

} // namespace Tamarind
