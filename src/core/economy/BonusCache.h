#pragma once
// BonusCache: the gold that bonus and secret words collect, as plain code
// over local storage.
//
// Each new word adds a little gold up to the cap; a full cache can be
// collected, once or doubled after a video, and a collection at the cap
// raises the cap by a step up to the profile's top cap (10, 20, 30, 40, 40 …).
// One cache serves every language and both boards.
//
// A collection credits the wallet, raises the cap and empties the stored
// cache as one step: a marker holding the balance before, the credit and the
// cap after is written first and removed last, and Load() finishes a marked
// collection that a quit interrupted. So a quit at any point neither pays
// twice nor loses the cache. Main thread only.

#include <string>

namespace Tamarind {

class BonusCache {
public:
    // Raw key of a collection in progress, outside the catalogue.
    static inline const std::string CollectionMarkerKey = "BonusCacheCollection";
    static constexpr int DoubleCollection = 2;

    // Finishes an interrupted collection, then reads the stored amount into
    // memory. True when a collection was finished.
    bool Load();

    float GoldAmount() const { return goldAmount; }
    // The stored cap, or the profile's first cap while it was never raised.
    static int CacheBoxMaxGold();
    bool IsFull() const { return goldAmount >= static_cast<float>(CacheBoxMaxGold()); }
    // Rounded to the nearest whole number, halves to the even one.
    int FinalGoldAmount() const { return RoundHalfToEven(goldAmount); }

    // Adds one word's gold, clamped to the cap, and stores it. True when
    // this word filled the cache.
    bool BonusWordFound(bool isSecret);
    // Empties the memory amount and stores the next cap.
    void IncreaseCacheBoxMaxGold();
    // Fills the stored cache to the cap (a developers' shortcut).
    void ToFull();

    // Pays a full cache into the wallet, times the multiplier (1, or 2 after
    // a watched video), raising the cap when the cache stood at it. Returns
    // the gold paid; 0, changing nothing, when the cache is empty or not full.
    int Collect(int multiplier);

    static int RoundHalfToEven(float value);

private:
    struct Collection {
        int goldBefore = 0;
        int credit = 0;
        int capAfter = 0;
    };
    static void Apply(const Collection& collection);
    static bool RecoverCollection();

    float goldAmount = 0;
};

} // namespace Tamarind
