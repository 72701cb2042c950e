#include "platform/GuardedPreferences.h"

#include "engine/Log.h"
#include "platform/FaultRegistry.h"

#include <thread>

namespace Tamarind::Platform {

GuardedPreferences::GuardedPreferences(Preferences& store, const FaultRegistry* faults,
                                       std::chrono::milliseconds hangFor)
    : store(store), faults(faults), hangFor(hangFor)
{}

Preferences& GuardedPreferences::Serving() const
{
    bool off = faults && faults->Mode(FaultService::Prefs) == FaultMode::Off;
    return off ? *scratch : store;
}

template <class Write>
void GuardedPreferences::Guard(const std::string& what, Write write)
{
    // The set's own guard has looked at the fault; a failure here must
    // reach it, so that none of the set is kept.
    if (Together()) {
        write(Serving());
        return;
    }
    try {
        auto mode = faults ? faults->Mode(FaultService::Prefs) : FaultMode::None;
        if (mode == FaultMode::Off && !wasOff)
            Engine::Log::Warning("[Preferences] there is no store: what the game stores is kept in memory only");
        else if (mode != FaultMode::Off && wasOff) scratch->DeleteAll(); // what was kept goes with the fault
        wasOff = mode == FaultMode::Off;
        switch (mode) {
        case FaultMode::Fail: throw PreferencesError("(fault)", "the write was refused");
        case FaultMode::Hang:
            // Real time, not the game's clock: the main thread itself waits,
            // as it would on a locked file.
            std::this_thread::sleep_for(hangFor);
            throw PreferencesError("(fault)", "database is locked");
        case FaultMode::Off:
        case FaultMode::None: break;
        }
        write(mode == FaultMode::Off ? *scratch : store);
    } catch (const std::exception& e) {
        ++lostWrites;
        Engine::Log::Error("[Preferences] {} was not stored: {}", what, e.what());
    }
}

bool GuardedPreferences::HasKey(const std::string& key) const { return Serving().HasKey(key); }
std::optional<PrefValue> GuardedPreferences::Get(const std::string& key) const { return Serving().Get(key); }
std::map<std::string, PrefValue> GuardedPreferences::All() const { return Serving().All(); }

void GuardedPreferences::SetInt(const std::string& key, std::int32_t value)
{
    Guard(key, [&](Preferences& to) { to.SetInt(key, value); });
}
void GuardedPreferences::SetFloat(const std::string& key, float value)
{
    Guard(key, [&](Preferences& to) { to.SetFloat(key, value); });
}
void GuardedPreferences::SetString(const std::string& key, const std::string& value)
{
    Guard(key, [&](Preferences& to) { to.SetString(key, value); });
}
void GuardedPreferences::DeleteKey(const std::string& key)
{
    Guard("The removal of " + key, [&](Preferences& to) { to.DeleteKey(key); });
}
void GuardedPreferences::DeleteAll()
{
    Guard("The removal of every preference", [&](Preferences& to) { to.DeleteAll(); });
}
void GuardedPreferences::WriteTogether(const std::function<void()>& writes)
{
    if (Together()) {
        writes();
        return;
    }
    Guard("A set of writes", [&](Preferences& to) {
        together = std::this_thread::get_id();
        try {
            to.WriteTogether(writes);
        } catch (...) {
            together = std::thread::id{};
            throw;
        }
        together = std::thread::id{};
    });
}

// Every write is already durable; nothing is pending that a fault could stop.
void GuardedPreferences::Save() { Serving().Save(); }

} // namespace Tamarind::Platform
