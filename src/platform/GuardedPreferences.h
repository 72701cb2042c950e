#pragma once
// GuardedPreferences: the preference store as the game uses it. It stands in
// front of the real store and keeps a failing store from stopping the game:
// a write that fails is logged and lost, never thrown, and the next write
// tries again. It also honours the "prefs" fault, so a test can make the
// store misbehave as a phone's does:
//
//   fail   writes fail at once (a full disk, a read-only folder); reads work
//   hang   writes wait for the store's busy time-out and then fail, as when
//          another program holds the file's lock; reads work
//   off    there is no store: the game starts from nothing and what it
//          writes is kept in memory only, while the fault lasts
//
// The driver's "prefs" command and the admin panel read the real store.

#include "platform/Preferences.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace Tamarind::Platform {

class FaultRegistry;

class GuardedPreferences final : public Preferences {
public:
    // The real store's wait for a lock before a write gives up.
    static constexpr std::chrono::milliseconds StoreBusyTimeout{2000};

    // Neither is owned; both outlive this. hangFor: how long a write waits
    // under the "hang" fault.
    GuardedPreferences(Preferences& store, const FaultRegistry* faults,
                       std::chrono::milliseconds hangFor = StoreBusyTimeout);

    bool HasKey(const std::string& key) const override;
    std::optional<PrefValue> Get(const std::string& key) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    // The writes land together or are lost together, logged as one loss.
    void WriteTogether(const std::function<void()>& writes) override;
    std::map<std::string, PrefValue> All() const override;

    // Writes lost so far (to a fault or to the store).
    int LostWrites() const { return lostWrites; }

private:
    // The store that serves now: the real one, or the memory one while off.
    Preferences& Serving() const;
    // Runs write on the store unless a fault stops it; logs and counts a loss.
    template <class Write>
    void Guard(const std::string& what, Write write);

    Preferences& store;
    const std::unique_ptr<Preferences> scratch = MemoryPreferences();
    bool wasOff = false;
    const FaultRegistry* faults;
    std::chrono::milliseconds hangFor;
    int lostWrites = 0;
    // The thread inside WriteTogether, whose failures undo the whole set;
    // other threads' writes are guarded one by one as ever.
    std::atomic<std::thread::id> together{};
    bool Together() const { return together.load() == std::this_thread::get_id(); }
};

} // namespace Tamarind::Platform
