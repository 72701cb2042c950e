#pragma once
// The key-value preference store: 32-bit integers, 32-bit floats and texts
// by name, like a phone engine's player preferences.
//
// Desktop: one SQLite file in the data folder (WAL, synchronous FULL). Every
// Set/Delete is durable when it returns, so a kill at any moment loses no
// completed write and never corrupts the store. Save() exists for callers
// that batch; it is cheap when nothing is pending.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace Tamarind::Platform {

using PrefValue = std::variant<std::int32_t, float, std::string>;

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    // Reads of a missing key or of another type give the fallback.
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
    // Runs writes so that the Sets and Deletes they make on this store land
    // as one: a kill part-way keeps none of them, and an exception out of
    // writes undoes them before it goes on to the caller. A call made inside
    // another joins the outer one. This default only runs writes, for
    // stores that promise nothing across a crash.
    virtual void WriteTogether(const std::function<void()>& writes);

    // Everything, for the driver's "prefs" and the admin panel.
    virtual std::map<std::string, PrefValue> All() const = 0;
};

// The store file could not be used: it is damaged, is not a store of ours, was
// written by a newer version, or the folder cannot be written. The message
// names the file and the reason.
class PreferencesError : public std::runtime_error {
public:
    PreferencesError(const std::string& path, const std::string& reason, bool damaged = false);
    const std::string& Path() const { return path; }
    // The file itself is unusable (damaged, foreign, newer, a folder), so
    // moving it aside helps; not so for a busy store or a folder that cannot
    // be written.
    bool Damaged() const { return damaged; }

private:
    std::string path;
    bool damaged;
};

// The store's file in a data folder.
std::string PreferencesPath(const std::string& dataDir);
// Opens (creating when needed) the store in the data folder; throws
// PreferencesError on an unusable file and leaves that file as it was.
std::unique_ptr<Preferences> OpenPreferences(const std::string& dataDir);
// Moves an unusable store file (with its journal) aside under a name with the
// time (DataDir::MoveAside), so that the next OpenPreferences starts fresh.
// Logged as a warning; returns the new path, or "" when there was no file.
std::string MovePreferencesAside(const std::string& dataDir, std::chrono::system_clock::time_point now);
// Opens the store; a damaged one is moved aside first and a fresh one opened.
std::unique_ptr<Preferences> OpenOrRenewPreferences(const std::string& dataDir,
                                                    std::chrono::system_clock::time_point now);
// A store in memory only, for tests.
std::unique_ptr<Preferences> MemoryPreferences();

} // namespace Tamarind::Platform
