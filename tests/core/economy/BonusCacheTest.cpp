/*
 * Checks how the bonus cache gains gold word by word, fills up to a cap and hands its gold to the
 * wallet when collected. The store is the common ground: words and collections write the amount
 * and cap there, another cache object reads them back with Load, and the tests compare both sides.
 * A collection cut short leaves a marker in the store, from which Load finishes the payment. The
 * last fixture drives the same rules through a service component in a scene, where filling the
 * cache can also open a popup.
 */
#include "EconomyFixture.h"

#include "core/economy/BonusCacheService.h"
#include "core/economy/GemConfig.h"
#include "core/economy/WalletStore.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

#include <vector>

using namespace EconomyTest;

namespace {

class BonusCacheTest : public EconomyFixture {
protected:
    // The -1 fallback tells a missing amount from a stored zero.
    float StoredAmount() const { return store->GetFloat(SKe::PiggBankGoldAmount.Key(), -1); }
    // The fallback is -99 because -1 is already what an unset cap reads as through LS.
    int StoredCap() const { return store->GetInt(SKe::CacheBoxMaxGold.Key(), -99); }
    void Fill(BonusCache& cache)
    {
        while (!cache.IsFull()) cache.BonusWordFound(false);
    }
    BonusCache cache;
};

// An unset cap reads as -1 from LS yet counts as 10 for the cache. Collecting nothing pays 0 and
// leaves the gold key unwritten.
TEST_F(BonusCacheTest, FreshCacheIsEmptyUnderTheFirstCap)
{
    cache.Load();
    EXPECT_EQ(BonusCache::CacheBoxMaxGold(), 10);
    EXPECT_EQ(LS::Get(SKe::CacheBoxMaxGold), -1);
    EXPECT_EQ(cache.FinalGoldAmount(), 0);
    EXPECT_FALSE(cache.IsFull());
    EXPECT_EQ(cache.Collect(1), 0);
    EXPECT_FALSE(store->HasKey(SKe::GoldAmount.Key()));
}

// A plain word adds one gold, so the tenth reaches the cap of 10 and is the one that returns true.
// Later words return false and add nothing, a secret word included.
TEST_F(BonusCacheTest, OnlyTheFillingWordReportsAFullCache)
{
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(cache.BonusWordFound(false)) << i;
    EXPECT_TRUE(cache.BonusWordFound(false));
    EXPECT_EQ(StoredAmount(), 10.0f);
    EXPECT_FALSE(cache.BonusWordFound(false));
    EXPECT_FALSE(cache.BonusWordFound(true));
    EXPECT_EQ(cache.GoldAmount(), 10.0f);
}

// Options 0 and 3 pay 3 gold for a secret word, options 2 and 4 pay 2. From 8 under option 0 the
// sum of 11 is cut to the cap of 10, while 7 under option 2 reaches 9 uncut.
TEST_F(BonusCacheTest, SecretWordsPayTheProfileAmountUpToTheCap)
{
    struct Case {
        int option;
        float before, after;
    } cases[] = {{0, 8, 10}, {2, 9, 10}, {2, 7, 9}, {4, 3, 5}, {3, 0, 3}};
    for (const auto& c : cases) {
        GemConfig::Set(c.option);
        LS::Set(SKe::PiggBankGoldAmount, c.before);
        BonusCache fresh;
        fresh.Load();
        fresh.BonusWordFound(true);
        EXPECT_EQ(fresh.GoldAmount(), c.after) << c.option << " from " << c.before;
    }
}

// Collecting a full cache raises the cap by 10 until it stands at 40, so the five rounds pay 10 +
// 20 + 30 + 40 + 40 = 140 on top of the initial 5.
TEST_F(BonusCacheTest, CollectionsRaiseTheCapToItsTop)
{
    WalletStore::SetGoldAmount(5);
    int paid = 0;
    std::vector<int> caps;
    for (int round = 0; round < 5; ++round) {
        caps.push_back(BonusCache::CacheBoxMaxGold());
        Fill(cache);
        paid += cache.Collect(1);
        EXPECT_EQ(cache.GoldAmount(), 0.0f);
        EXPECT_EQ(StoredAmount(), 0.0f);
    }
    EXPECT_EQ(caps, (std::vector<int>{10, 20, 30, 40, 40}));
    EXPECT_EQ(paid, 140);
    EXPECT_EQ(WalletStore::GoldAmount(), 145);
    EXPECT_EQ(StoredCap(), 40);

    Fill(cache);
    // The double collection pays 2 x 40 = 80, which takes the wallet from 145 to 225.
    EXPECT_EQ(cache.Collect(BonusCache::DoubleCollection), 80);
    EXPECT_EQ(WalletStore::GoldAmount(), 225);
    EXPECT_FALSE(store->HasKey(BonusCache::CollectionMarkerKey));
}

// With 25 stored over a cap of 20 the cache already counts as full. The next word cuts the amount
// to 20 but returns false, because it was not the word that filled it.
TEST_F(BonusCacheTest, ACapLoweredByHandClampsTheNextWord)
{
    LS::Set(SKe::PiggBankGoldAmount, 25.0f);
    LS::Set(SKe::CacheBoxMaxGold, 20);
    cache.Load();
    EXPECT_TRUE(cache.IsFull());
    EXPECT_FALSE(cache.BonusWordFound(false));
    EXPECT_EQ(StoredAmount(), 20.0f);
    EXPECT_EQ(cache.Collect(1), 20);
    EXPECT_EQ(StoredCap(), 30);
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; other values go to the nearest
// whole number.
TEST_F(BonusCacheTest, RoundingGoesHalfToEven)
{
    struct Case {
        float value;
        int rounded;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}, {0.5f, 0}, {10.0f, 10}};
    for (const auto& c : cases) EXPECT_EQ(BonusCache::RoundHalfToEven(c.value), c.rounded) << c.value;
}

TEST_F(BonusCacheTest, AFullCacheSurvivesARestart)
{
    Fill(cache);
    BonusCache restarted;
    restarted.Load();
    EXPECT_TRUE(restarted.IsFull());
    EXPECT_EQ(restarted.FinalGoldAmount(), 10);
}

// A quit can fall between any two writes of a collection; the next start
// must end with the gold paid exactly once and the cache empty.
TEST_F(BonusCacheTest, ACollectionCutShortByAQuitIsFinishedOnce)
{
    // Each row is the stored state after one more write. In the marker 100;10;20 the numbers match
    // the balance before, the gold due and the next cap, so a balance of 100 still gets its 10
    // while one of 110 must not get it again.
    struct Case {
        const char* quitAfter;
        int storedGold;
        float storedCache;
        int storedCap;
    } cases[] = {
        {"the marker", 100, 10.0f, -1},
        {"the credit", 110, 10.0f, -1},
        {"the cap", 110, 10.0f, 20},
        {"emptying the cache", 110, 0.0f, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quitAfter);
        // Gold, cap and cache left by the previous row would otherwise leak into this one.
        store->DeleteAll();
        LS::Set(BonusCache::CollectionMarkerKey, std::string("100;10;20"));
        LS::Set(SKe::GoldAmount, c.storedGold);
        LS::Set(SKe::PiggBankGoldAmount, c.storedCache);
        LS::Set(SKe::CacheBoxMaxGold, c.storedCap);

        BonusCache restarted;
        EXPECT_TRUE(restarted.Load());
        EXPECT_EQ(WalletStore::GoldAmount(), 110);
        EXPECT_EQ(restarted.GoldAmount(), 0.0f);
        EXPECT_EQ(StoredAmount(), 0.0f);
        EXPECT_EQ(StoredCap(), 20);
        EXPECT_FALSE(store->HasKey(BonusCache::CollectionMarkerKey));
        EXPECT_FALSE(restarted.Load()); // nothing left to finish
        EXPECT_EQ(WalletStore::GoldAmount(), 110);
    }
}

// A marker that cannot be read is dropped and reported, and Load returns false. The ten gold stay
// in the cache, so they can still be collected.
TEST_F(BonusCacheTest, AnUnreadableMarkerKeepsTheCacheAndIsReported)
{
    LS::Set(BonusCache::CollectionMarkerKey, std::string("100;ten"));
    LS::Set(SKe::PiggBankGoldAmount, 10.0f);
    EXPECT_FALSE(cache.Load());
    EXPECT_TRUE(cache.IsFull());
    EXPECT_FALSE(store->HasKey(BonusCache::CollectionMarkerKey));
    EXPECT_FALSE(errors.empty());
}

class BonusCacheServiceTest : public EconomySceneFixture {
protected:
    BonusCacheServiceTest()
    {
        service = &game.AddComponent<BonusCacheService>();
        Run(1.0f / 60);
    }
    // The game mode is global, so it is put back for the tests that follow.
    ~BonusCacheServiceTest() override { Bootstrap::GameMode = GameMode::SinglePlayer; }
    BonusCacheService* service = nullptr;
};

TEST_F(BonusCacheServiceTest, TheFillingWordOpensThePopupInSinglePlayerOnly)
{
    for (int i = 0; i < 9; ++i) service->BonusWordFound(false);
    EXPECT_FALSE(nav->IsAnyPopupOpen());
    service->BonusWordFound(false);
    EXPECT_EQ(nav->PopupIds(), (std::vector<std::string>{"BonusWordsPopupView"}));
    nav->CloseAllPopups();
    // The cache is still full, so this is not the filling word and the closed popup stays closed.
    service->BonusWordFound(false);
    EXPECT_FALSE(nav->IsAnyPopupOpen());

    // Collecting raises the cap to 20, so the twenty words below fill the cache once more, this
    // time in multiplayer.
    service->Collect(1);
    Bootstrap::GameMode = GameMode::MultiPlayer;
    for (int i = 0; i < 20; ++i) service->BonusWordFound(false);
    EXPECT_TRUE(service->IsFull());
    EXPECT_EQ(store->GetFloat(SKe::PiggBankGoldAmount.Key()), 20.0f);
    EXPECT_FALSE(nav->IsAnyPopupOpen());
}

} // namespace
