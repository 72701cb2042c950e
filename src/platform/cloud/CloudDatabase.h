#pragma once
// The realtime tree database, as the game calls it.
//
// Reads and writes return tasks that complete on any thread and resume their
// waiter on the main thread (engine/Task.h); every call ends, with a
// CloudError if need be, within a bounded time (a service told to hang is
// the caller's time-out to handle). Listener callbacks run on the main
// thread; an event with an Error means the listener was refused or lost and
// will not fire again. Values are JSON; the server-timestamp placeholder
// (CloudPath.h) may stand anywhere in a written value.

#include "engine/Task.h"
#include "platform/cloud/DataSnapshot.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace Tamarind::Platform {

using ListenerId = std::uint64_t;

struct DatabaseEvent {
    DataSnapshot Snapshot;  // the node (value changed) or the new child (child added)
    std::string Error;      // non-empty: the listener ended with this error
};
using DatabaseListener = std::function<void(const DatabaseEvent&)>;

class DatabaseReference;

class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;

    virtual Engine::Task<DataSnapshot> Get(const std::string& path) = 0;
    virtual Engine::Task<void> Set(const std::string& path, const nlohmann::json& value) = 0;
    // Writes JSON text as the node's value; malformed text fails the task.
    virtual Engine::Task<void> SetRawJson(const std::string& path, const std::string& json) = 0;
    virtual Engine::Task<void> Remove(const std::string& path) = 0;
    // A new unique key that sorts after every key made before it.
    virtual std::string NewPushKey() = 0;

    // Value changed: fires once with the current value, then after every
    // change under the path. Child added: fires for each existing child in
    // key order, then for each new one.
    virtual ListenerId ListenValue(const std::string& path, DatabaseListener listener) = 0;
    virtual ListenerId ListenChildAdded(const std::string& path, DatabaseListener listener) = 0;
    // Unknown or already removed ids are ignored.
    virtual void RemoveListener(ListenerId id) = 0;

    // Whether the client keeps a local copy across runs.
    virtual void SetPersistenceEnabled(bool enabled) = 0;

    DatabaseReference Root();
    // Throws CloudError(InvalidArgument) for an invalid path.
    DatabaseReference Reference(const std::string& path);
};

// A node of the database by path; a small value that is cheap to copy.
class DatabaseReference {
public:
    DatabaseReference(CloudDatabase& database, const std::string& path);

    const std::string& Path() const { return path; }
    // The last key of the path; empty at the root.
    std::string Key() const;
    DatabaseReference Child(const std::string& relativePath) const;
    // The parent; the root is its own parent.
    DatabaseReference Parent() const;
    // A child under a new push key.
    DatabaseReference Push() const;

    Engine::Task<DataSnapshot> GetValue() const { return database->Get(path); }
    Engine::Task<void> SetValue(const nlohmann::json& value) const;
    Engine::Task<void> SetRawJsonValue(const std::string& json) const { return database->SetRawJson(path, json); }
    Engine::Task<void> RemoveValue() const { return database->Remove(path); }
    ListenerId OnValueChanged(DatabaseListener listener) const;
    ListenerId OnChildAdded(DatabaseListener listener) const;
    void RemoveListener(ListenerId id) const { database->RemoveListener(id); }

    CloudDatabase& Database() const { return *database; }

private:
    CloudDatabase* database;
    std::string path;
};

} // namespace Tamarind::Platform
