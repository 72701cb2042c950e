/*
 * Answers database, sign-in and file calls without any network. Task calls end in Answer, which
 * picks between a failed task and one that stays pending; database calls pass through Refuse
 * first, which checks the path. Listeners take another route: Listen registers an id and posts a
 * single error event, and that event and RemoveListener compete under one mutex to erase the id.
 * Whichever erases it first decides whether the listener is called.
 */
#include "platform/cloud/OfflineCloud.h"

#include "engine/Clock.h"
#include "engine/MainThread.h"
#include "platform/FaultRegistry.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <set>

namespace Tamarind::Platform {

const char* const OfflineMessage = "The cloud is not reachable: the game runs offline.";

namespace {

// Hang: a task nobody will ever finish, so the caller's time-out decides.
template <class T>
Engine::Task<T> Answer(const FaultRegistry* faults, FaultService service, const std::string& what)
{
    // The TaskSource is dropped at once, so nothing is left that could complete the task. Without
    // a registry the call fails instead of hanging.
    if (faults && faults->Mode(service) == FaultMode::Hang) return Engine::TaskSource<T>().GetTask();
    return Engine::Task<T>::FromException(
        CloudError(CloudErrorCode::Unavailable, fmt::format("{} {}", what, OfflineMessage)));
}

// A malformed path is the caller's fault, whatever the connection.
template <class T>
std::optional<Engine::Task<T>> CheckPath(const std::string& path)
{
    if (IsValidPath(path)) return std::nullopt;
    return Engine::Task<T>::FromException(
        CloudError(CloudErrorCode::InvalidArgument, fmt::format("Invalid database path \"{}\".", path)));
}

} // namespace

// An id is in active from Listen until its error event or RemoveListener takes it out.
struct OfflineDatabase::Listeners {
    std::mutex mutex;
    std::set<ListenerId> active;
    ListenerId last = 0;
};

OfflineDatabase::OfflineDatabase(const Engine::Clock& clock, const FaultRegistry* faults)
    : clock(clock), faults(faults), listeners(std::make_shared<Listeners>())
{}

template <class T>
Engine::Task<T> OfflineDatabase::Refuse(const std::string& path) const
{
    // The path is checked before the fault mode, so a malformed path fails with InvalidArgument
    // even when the service is set to hang.
    if (auto bad = CheckPath<T>(path)) return *bad;
    return Answer<T>(faults, FaultService::Cloud, fmt::format("Database \"{}\":", path));
}

Engine::Task<DataSnapshot> OfflineDatabase::Get(const std::string& path) { return Refuse<DataSnapshot>(path); }
Engine::Task<void> OfflineDatabase::Set(const std::string& path, const nlohmann::json&) { return Refuse<void>(path); }
Engine::Task<void> OfflineDatabase::SetRawJson(const std::string& path, const std::string&)
{
    // The JSON text is not parsed, so the answer depends on the path and the fault mode alone.
    return Refuse<void>(path);
}
Engine::Task<void> OfflineDatabase::Remove(const std::string& path) { return Refuse<void>(path); }

std::string OfflineDatabase::NewPushKey() { return pushKeys.Next(clock.WallNow()); }

ListenerId OfflineDatabase::Listen(const std::string& path, DatabaseListener listener)
{
    ListenerId id;
    {
        std::lock_guard lock(listeners->mutex);
        // Counting up before use makes the first id 1; 0 is not handed out.
        id = ++listeners->last;
        listeners->active.insert(id);
    }
    bool hang = faults && faults->Mode(FaultService::Cloud) == FaultMode::Hang;
    // With an empty listener or a hanging service nothing is posted, and the id stays active until
    // RemoveListener.
    if (listener && !hang) {
        std::string error = IsValidPath(path) ? fmt::format("Database \"{}\": {}", path, OfflineMessage)
                                              : fmt::format("Invalid database path \"{}\".", path);
        // The event captures the shared state and not this, so it can still run after the database
        // is destroyed.
        Engine::MainThread::Post([state = listeners, id, listener = std::move(listener), error] {
            {
                std::lock_guard lock(state->mutex);
                // The error ends the listener: it is removed as it is told.
                if (state->active.erase(id) == 0) return;
            }
            // Called after the lock is released, because the listener may itself call
            // RemoveListener or Listen, which take the same mutex.
            listener(DatabaseEvent{{}, error});
        });
    }
    return id;
}

ListenerId OfflineDatabase::ListenValue(const std::string& path, DatabaseListener listener)
{
    return Listen(path, std::move(listener));
}

ListenerId OfflineDatabase::ListenChildAdded(const std::string& path, DatabaseListener listener)
{
    return Listen(path, std::move(listener));
}

void OfflineDatabase::RemoveListener(ListenerId id)
{
    // Erasing an unknown or finished id does nothing. A listener whose event has already erased
    // the id still runs; this does not wait for it.
    std::lock_guard lock(listeners->mutex);
    listeners->active.erase(id);
}

Engine::Task<CloudUser> OfflineAuth::SignInAnonymously()
{
    return Answer<CloudUser>(faults, FaultService::SignIn, "Sign-in:");
}

Engine::Task<CloudUser> OfflineAuth::SignInWithCredential(const ProviderCredential&)
{
    return Answer<CloudUser>(faults, FaultService::SignIn, "Sign-in:");
}

Engine::Task<void> OfflineAuth::DeleteUser()
{
    return Answer<void>(faults, FaultService::SignIn, "Deleting the account:");
}

Engine::Task<std::vector<std::uint8_t>> OfflineFiles::Download(const std::string& path, std::size_t)
{
    // The path is only quoted in the message; the database's path rules are not applied to it.
    return Answer<std::vector<std::uint8_t>>(faults, FaultService::Files, fmt::format("Download of \"{}\":", path));
}

} // namespace Tamarind::Platform
