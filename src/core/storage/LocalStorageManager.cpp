/*
 * Maps typed values onto one preference store, which must be installed before any read or write.
 * Booleans are kept as the integers 1 and 0, longs and dates as decimal text, and text that does
 * not parse gives the caller's default. Each setter saves at once and copies the value to the
 * change record only when saveToMemory is set. The day stamps build on the date functions and a
 * replaceable clock.
 */
#include "core/storage/LocalStorageManager.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Tamarind {
namespace {

// Neither pointer is owned: whoever installs a store or clock must keep it alive until it is
// replaced or set to null.
std::atomic<Platform::Preferences*> store{nullptr};
std::atomic<const Engine::Clock*> dailyClock{nullptr};

std::mutex changeMutex;
// Takes no lock itself, so callers hold changeMutex for as long as they use the reference.
ChangeTrack& CurrentChanges()
{
    static ChangeTrack record;
    return record;
}
template <class Map, class V>
void Record(Map ChangeTrack::* map, const std::string& key, const V& value)
{
    std::lock_guard lock(changeMutex);
    (CurrentChanges().*map)[key] = value;
}

// Strictly a decimal number that fits 64 bits, nothing around it.
std::optional<std::int64_t> ParseDecimal(const std::string& text)
{
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters: "12a" converts to 12 but stops before the "a".
    // Empty text and numbers beyond 64 bits fail through the error code.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

DateTime LocalNow()
{
    auto* clock = dailyClock.load();
    return clock ? DateTime::LocalNow(*clock) : DateTime::Local(std::chrono::system_clock::now());
}

} // namespace

void LocalStorageManager::SetStore(Platform::Preferences* s) { store = s; }

Platform::Preferences& LocalStorageManager::Store()
{
    auto* s = store.load();
    if (!s) throw std::logic_error("Local storage has no preference store installed");
    return *s;
}

void LocalStorageManager::SetClock(const Engine::Clock* clock) { dailyClock = clock; }

bool LocalStorageManager::GetBoolean(const std::string& key, bool defaultValue)
{
    auto value = Store().Get(key);
    // A value stored as another kind gives the default, while an integer other than 1, such as 2,
    // reads as false.
    auto* i = value ? std::get_if<std::int32_t>(&*value) : nullptr;
    return i ? *i == 1 : defaultValue;
}

std::int32_t LocalStorageManager::GetInt(const std::string& key, std::int32_t defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

std::int64_t LocalStorageManager::GetLong(const std::string& key, std::int64_t defaultValue)
{
    auto text = GetString(key, {});
    // Stored empty text is treated the same as a missing key.
    if (text.empty()) return defaultValue;
    return ParseDecimal(text).value_or(defaultValue);
}

DateTime LocalStorageManager::GetDatetime(const std::string& key, DateTime defaultValue)
{
    auto text = GetString(key, {});
    if (text.empty()) return defaultValue;
    auto ticks = ParseDecimal(text);
    if (!ticks) return defaultValue;
    return DateTime::FromTicks(*ticks).value_or(defaultValue);
}

std::string LocalStorageManager::GetString(const std::string& key, const std::string& defaultValue)
{
    return Store().GetString(key, defaultValue);
}

void LocalStorageManager::SetBoolean(const std::string& key, bool value, bool saveToMemory)
{
    Store().SetInt(key, value ? 1 : 0);
    Store().Save();
    // Recorded after the save, so a write that throws leaves no trace in the record.
    if (saveToMemory) Record(&ChangeTrack::Booleans, key, value);
}

void LocalStorageManager::SetInt(const std::string& key, std::int32_t value, bool saveToMemory)
{
    Store().SetInt(key, value);
    Store().Save();
    if (saveToMemory) Record(&ChangeTrack::Integers, key, value);
}

void LocalStorageManager::SetLong(const std::string& key, std::int64_t value, bool saveToMemory)
{
    WriteText(key, std::to_string(value));
    if (saveToMemory) Record(&ChangeTrack::Longs, key, value);
}

void LocalStorageManager::SetDatetime(const std::string& key, DateTime value, bool saveToMemory)
{
    WriteText(key, std::to_string(value.Ticks()));
    if (saveToMemory) Record(&ChangeTrack::Dates, key, value);
}

void LocalStorageManager::SetString(const std::string& key, const std::string& value, bool saveToMemory)
{
    WriteText(key, value);
    if (saveToMemory) Record(&ChangeTrack::Strings, key, value);
}

void LocalStorageManager::SetFloat(const std::string& key, float value, bool saveToMemory)
{
    Store().SetFloat(key, value);
    Store().Save();
    if (saveToMemory) Record(&ChangeTrack::Floats, key, value);
}

void LocalStorageManager::WriteText(const std::string& key, const std::string& text)
{
    Store().SetString(key, text);
    Store().Save();
}

void LocalStorageManager::RecordScore(const std::string& key, const Score& value)
{
    Record(&ChangeTrack::Scores, key, value);
}

bool LocalStorageManager::DayHasPassed(const std::string& key)
{
    // A key never stamped reads as the earliest date, so its day counts as passed.
    auto stamp = GetDatetime(DayStampName(key), DateTime::MinValue());
    auto now = LocalNow();
    // Compares calendar dates, not elapsed hours: 23:59 to 00:01 is a new day. The larger unit
    // decides first, since from 31 January to 1 February the day number alone would seem to go
    // back. A stamp later than now gives false.
    if (stamp.Year() != now.Year()) return stamp.Year() < now.Year();
    if (stamp.Month() != now.Month()) return stamp.Month() < now.Month();
    return stamp.Day() < now.Day();
}

void LocalStorageManager::StampToday(const std::string& key) { SetDatetime(DayStampName(key), LocalNow(), false); }

Tamarind::ChangeTrack LocalStorageManager::ChangeTrack()
{
    std::lock_guard lock(changeMutex);
    return CurrentChanges();
}

void LocalStorageManager::SetChangeTrack(Tamarind::ChangeTrack record)
{
    std::lock_guard lock(changeMutex);
    CurrentChanges() = std::move(record);
}

Tamarind::ChangeTrack LocalStorageManager::FlushChanges()
{
    std::lock_guard lock(changeMutex);
    // Taking and emptying under one lock means no change recorded by another thread is lost in
    // between.
    return std::exchange(CurrentChanges(), {});
}

} // namespace Tamarind
