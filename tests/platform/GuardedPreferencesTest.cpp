/*
 * Puts GuardedPreferences in front of a store and checks what becomes of writes when a fault is
 * set or the store itself refuses. The caller never sees an exception: a failed write is dropped
 * and counted in LostWrites. Each test compares what the guard reads back with what the store
 * underneath really holds.
 */
#include "platform/GuardedPreferences.h"

#include "platform/FaultRegistry.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Tamarind::Platform;
using namespace std::chrono_literals;

namespace {

// A store that refuses its next writes, as a full disk does.
class RefusingStore final : public Preferences {
public:
    int refusals = 0;
    bool HasKey(const std::string& key) const override { return inner->HasKey(key); }
    std::optional<PrefValue> Get(const std::string& key) const override { return inner->Get(key); }
    void SetInt(const std::string& key, std::int32_t value) override
    {
        // Only integer writes can be refused. A string write before one in the same set succeeds,
        // which leaves something to undo.
        Refuse();
        inner->SetInt(key, value);
    }
    void SetFloat(const std::string& key, float value) override { inner->SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override { inner->SetString(key, value); }
    void DeleteKey(const std::string& key) override { inner->DeleteKey(key); }
    void DeleteAll() override { inner->DeleteAll(); }
    void Save() override {}
    void WriteTogether(const std::function<void()>& writes) override { inner->WriteTogether(writes); }
    std::map<std::string, PrefValue> All() const override { return inner->All(); }

private:
    void Refuse()
    {
        // The first test stops the count from going below 0. The second yields the old, positive
        // value while lowering it, so refusals = 1 makes one write throw and lets the next
        // through.
        if (refusals > 0 && refusals--) throw PreferencesError("prefs.db", "database or disk is full");
    }
    std::unique_ptr<Preferences> inner = MemoryPreferences();
};

} // namespace

TEST(GuardedPreferencesTest, EachFaultActsOnWritesAndOffKeepsThemInMemoryAlone)
{
    struct Case {
        FaultMode mode;
        bool reachesStore; // the write lands in the real store
        // Two writes are made under the fault, so losing both gives 2. Off counts none, because
        // its writes succeed in memory.
        int lost;
        int readOld;       // what "Old" reads as afterwards (-1: absent)
        int readNew;
    };
    const Case cases[] = {
        {FaultMode::None, true, 0, -1, 2},
        {FaultMode::Fail, false, 2, 1, -1},
        {FaultMode::Hang, false, 2, 1, -1},
        {FaultMode::Off, false, 0, -1, 2}, // a blank store in memory
    };
    for (const auto& c : cases) {
        auto store = MemoryPreferences();
        // Written straight to the store before any fault, so it shows whether the later delete got
        // through.
        store->SetInt("Old", 1);
        FaultRegistry faults;
        // A lock time far above a loaded machine's hiccups, so the two kinds of fault tell apart.
        GuardedPreferences guarded(*store, &faults, 200ms);
        faults.Set(FaultService::Prefs, c.mode);
        auto start = std::chrono::steady_clock::now();
        EXPECT_NO_THROW(guarded.SetInt("New", 2));
        EXPECT_NO_THROW(guarded.DeleteKey("Old"));
        auto took = std::chrono::steady_clock::now() - start;
        auto name = FaultRegistry::Name(c.mode);
        EXPECT_EQ(store->HasKey("New"), c.reachesStore) << name;
        EXPECT_EQ(store->HasKey("Old"), !c.reachesStore) << name;
        EXPECT_EQ(guarded.LostWrites(), c.lost) << name;
        EXPECT_EQ(guarded.GetInt("Old", -1), c.readOld) << name;
        EXPECT_EQ(guarded.GetInt("New", -1), c.readNew) << name;
        // Two writes, each waiting the full 200ms for the lock, take at least 400ms.
        if (c.mode == FaultMode::Hang) EXPECT_GE(took, 400ms) << "each write waits for the lock";
        else EXPECT_LT(took, 200ms) << name << " waits for no lock";

        // The fault ends: the store serves again, and the next write reaches it.
        faults.Set(FaultService::Prefs, FaultMode::None);
        guarded.SetInt("New", 3);
        EXPECT_EQ(store->GetInt("New"), 3) << name;
        // Reads come from the real store again. After Off, "Old" is back at 1, since its delete
        // touched just the copy in memory.
        EXPECT_EQ(guarded.GetInt("Old", -1), c.reachesStore ? -1 : 1) << name;
    }
}

TEST(GuardedPreferencesTest, AStoreThatRefusesAWriteIsLoggedAndTheNextWriteTriesAgain)
{
    RefusingStore store;
    store.refusals = 1;
    // The registry may be null; then only the store itself can make a write fail.
    GuardedPreferences guarded(store, nullptr);
    EXPECT_NO_THROW(guarded.SetInt("Level_EN", 5));
    EXPECT_FALSE(store.HasKey("Level_EN"));
    EXPECT_EQ(guarded.LostWrites(), 1);
    guarded.SetInt("Level_EN", 5);
    EXPECT_EQ(store.GetInt("Level_EN"), 5);
}

TEST(GuardedPreferencesTest, ASetOfWritesThatMeetsARefusalIsLostWholeAndCountedOnce)
{
    RefusingStore store;
    store.SetString("Gold", "100");
    GuardedPreferences guarded(store, nullptr);
    store.refusals = 1;
    EXPECT_NO_THROW(guarded.WriteTogether([&] {
        guarded.SetString("Gold", "150");
        guarded.SetInt("Spins", 1); // refused
    }));
    // "150" was accepted before the integer was refused, yet "100" is read back, so the whole set
    // was undone. The loss counts as one, however many writes the set held.
    EXPECT_EQ(store.GetString("Gold"), "100");
    EXPECT_FALSE(store.HasKey("Spins"));
    EXPECT_EQ(guarded.LostWrites(), 1);

    // A fault refuses the set before any of it is written.
    FaultRegistry faults;
    GuardedPreferences faulty(store, &faults);
    faults.Set(FaultService::Prefs, FaultMode::Fail);
    faulty.WriteTogether([&] { faulty.SetString("Gold", "150"); });
    EXPECT_EQ(store.GetString("Gold"), "100");
    // Each guard counts its own losses, so this is 1 and not 2 although the guards share a store.
    EXPECT_EQ(faulty.LostWrites(), 1);
}
